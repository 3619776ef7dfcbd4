/*
 * Forwards pointer entry and exit as MouseEnter and MouseLeave after the base class has handled
 * them; NoFocus lets a click leave the edit field's selection alone.
 */
#include "formula/window/tokenspeedbutton.h"

namespace qv {

TTokenSpeedButton::TTokenSpeedButton(const QString &hint, QWidget *parent) : QToolButton(parent), Hint(hint)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
}

void TTokenSpeedButton::enterEvent(QEnterEvent *event)
{
    QToolButton::enterEvent(event);
    emit MouseEnter();
}

void TTokenSpeedButton::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    emit MouseLeave();
}

} // namespace qv
