/*
 * Turns the outline tables into canvas pixels and draws the small integral sign from strokes.
 * PlaceOutline scales each point by the sign height, and horizontally also by the resolution
 * ratio, and flips y because the tables count it upwards. SmallIntegralWidth fixes the odd width
 * that SmallIntegralStrokes splits around a middle stem column.
 */
#include "formula/objects/signshapes.h"

#include "formula/objects/bigmetrics.h"
#include "formula/objects/exprround.h"

#include <algorithm>

namespace qv {

using namespace metrics;

QVector<QPoint> PlaceOutline(std::span<const outlines::OutlinePoint> outline, int ox, int oy, int h, long double r,
                             int dx, int dy)
{
    constexpr long double unit = outlines::kUnitsPerHeight;
    QVector<QPoint> points;
    points.reserve((qsizetype)outline.size());
    for (const outlines::OutlinePoint &p : outline) {
        const long double x = (p.x + dx) / unit;
        const long double y = (p.y + dy) / unit;
        // Each point is rounded once, after scaling, and its sum with the origin is taken in long
        // long and then saturated. Example: p.y 5000, dy 0, h 40 and oy 100 give y 0.5 and the
        // pixel row 100 − 20 = 80.
        points.push_back(QPoint(SatInt((long long)ox + Round(x * h * r)), SatInt((long long)oy - Round(y * h))));
    }
    return points;
}

int SmallIntegralWidth(int H, long double r)
{
    const int w = Round(H * kIntegralWidth * r);
    // An even width is raised by one: w 10 becomes 11, so hw is 5 and the stem's middle column x +
    // 5 has five columns on each side.
    return w % 2 == 0 ? SatInt((long long)w + 1) : w;
}

void SmallIntegralStrokes(TCanvas &canvas, int H, long double r, int X, int Y)
{
    const long long w = SmallIntegralWidth(H, r);
    const long long hw = w / 2;
    const long long rv = Round(hw * r);
    const long long t = std::max(1, Round(H * kThickStroke));
    const long long u = std::max(1, Round(H * kThinStroke * r));
    const long long m = std::max(1LL, rv / 2);
    const long long x = X;
    const long long y = Y;
    const long long bottom = y + H;
    auto P = [](long long px, long long py) { return QPoint(SatInt(px), SatInt(py)); };
    // The balls: top right and bottom left.
    canvas.Ellipse(SatInt(x + hw + 1), Y, SatInt(x + w), SatInt(y + rv));
    canvas.Ellipse(X, SatInt(bottom - rv), SatInt(x + hw), SatInt(bottom));
    // The stem, pointed at both ends and 2u wide in the middle.
    canvas.Polygon({P(x + hw, y + m + 1), P(x + hw - u, y + m + 1 + 2 * t), P(x + hw - u, bottom - m - 2 - 4 * t),
                    P(x + hw, bottom - m - 2), P(x + hw + u, bottom - m - 2 - 2 * t), P(x + hw + u, y + m + 1 + 4 * t)});
}

} // namespace qv
