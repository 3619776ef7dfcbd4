#pragma once
// Placing the outline tables of signoutlines.h on the canvas, and the strokes of the small ∫
// that the integral and the contour integral share.

#include "formula/objects/signoutlines.h"
#include "platform/canvas/canvas.h"

#include <QPoint>
#include <QVector>

namespace qv {

// The pixels of an outline for a sign h high: the point (x, y) goes to
// (ox + round((x + dx) h r), oy - round((y + dy) h)), x, y, dx and dy in ten-thousandths of h,
// r the horizontal over the vertical resolution.
QVector<QPoint> PlaceOutline(std::span<const outlines::OutlinePoint> outline, int ox, int oy, int h, long double r,
                             int dx = 0, int dy = 0);

// The small ∫ of height H: its width (odd, so the stem has a middle column) and, with the pen and
// brush already set, its two balls and its pointed stem in the box whose top-left pixel is (X, Y).
int SmallIntegralWidth(int H, long double r);
void SmallIntegralStrokes(TCanvas &canvas, int H, long double r, int X, int Y);

} // namespace qv
