#pragma once
// Small dialogs as wide as their caption: a window manager cuts a caption longer than the title
// bar ("Qu...ane"), so a dialog or message box that would come up narrower than its caption
// needs is widened before it shows.

#include <QObject>
#include <QString>

class QWidget;

namespace qv {

// The width a window needs for the caption the title bar shows (the title, followed by the
// program's name when it does not end with it), with room for the bar's icon and buttons.
int captionWidth(const QWidget &window);

// Watches the application's dialogs and widens each narrow one as it shows.
class CaptionFit : public QObject {
public:
    explicit CaptionFit(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs one CaptionFit on the application.
void fitDialogCaptions();

} // namespace qv
