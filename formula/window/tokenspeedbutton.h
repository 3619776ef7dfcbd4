#pragma once
// A token button of the formula window: a small flat button that never takes the focus (so the
// formula field keeps its selection), carries its token in Hint and tells when the pointer
// enters or leaves it. Hints are never shown as tool tips.

#include <QString>
#include <QToolButton>

namespace qv {

class TTokenSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TTokenSpeedButton(const QString &hint, QWidget *parent);

    const QString Hint;

signals:
    void MouseEnter();
    void MouseLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace qv
