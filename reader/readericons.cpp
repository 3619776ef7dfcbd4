#include "reader/readericons.h"

#include <QApplication>
#include <QStyle>

namespace qv {

QIcon readerIcon(ReaderIcon icon)
{
    static constexpr QStyle::StandardPixmap kPictures[] = {
        QStyle::SP_TitleBarMaxButton,    // full screen
        QStyle::SP_TitleBarShadeButton,  // collapse all
        QStyle::SP_TitleBarUnshadeButton,// expand all
        QStyle::SP_ArrowLeft,            // back
        QStyle::SP_MediaSkipBackward,    // first
        QStyle::SP_ArrowRight,           // next
        QStyle::SP_MediaSkipForward,     // last
        QStyle::SP_ArrowForward,         // next in history
        QStyle::SP_ArrowBack,            // previous in history
        QStyle::SP_MessageBoxInformation,// about the book
    };
    return QApplication::style()->standardIcon(kPictures[int(icon)]);
}

} // namespace qv
