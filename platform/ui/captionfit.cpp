#include "platform/ui/captionfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace qv {

namespace {
// The title bar's icon, its three buttons and their padding, on common window managers.
constexpr int kDecoration = 130;
} // namespace

int captionWidth(const QWidget &window)
{
    QString shown = window.windowTitle();
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !shown.endsWith(program))
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + program;
    QFont font = QApplication::font();
    font.setBold(true);  // title bars commonly show the caption bold
    return QFontMetrics(font).horizontalAdvance(shown) + kDecoration;
}

CaptionFit::CaptionFit(QObject *parent) : QObject(parent) {}

bool CaptionFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    const int needed = captionWidth(*dialog);
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        // A message box sizes itself to its layout as it shows: a strut in its grid widens it.
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        if (grid && !box->property("captionStrut").toBool()) {
            const QMargins margins = grid->contentsMargins();
            grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                          QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
            box->setProperty("captionStrut", true);
        }
        return false;
    }
    if (dialog->width() < needed && dialog->maximumWidth() >= needed)
        dialog->resize(needed, dialog->height());
    return false;
}

void fitDialogCaptions()
{
    qApp->installEventFilter(new CaptionFit(qApp));
}

} // namespace qv
