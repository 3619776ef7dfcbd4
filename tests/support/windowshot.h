#pragma once
// A picture of a window as the user sees it, for tests on a virtual display.

#include <QImage>

class QWidget;

namespace qv::test {

// What the window shows on screen; its own painting where the screen can't be read.
QImage windowShot(QWidget &window);

} // namespace qv::test
