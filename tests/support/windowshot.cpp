/*
 * Grabs the window's pixels from its screen, falling back to the widget's own painting when that
 * grab is empty.
 */
#include "tests/support/windowshot.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace qv::test {

QImage windowShot(QWidget &window)
{
    QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    if (shot.isNull())
        shot = window.grab().toImage();
    return shot;
}

} // namespace qv::test
