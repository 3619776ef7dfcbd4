/*
 * Compares two images within a region clipped to the actual image, letting each colour be found up
 * to one pixel away in the other image, with each channel allowed to differ by the caller's
 * tolerance. MismatchedPixels only counts. MarkMismatches also paints each failing pixel red on an
 * RGB32 copy of the actual image.
 */
#include "tests/support/goldenimage.h"

#include <cstdlib>

namespace qv::test {

namespace {

bool Close(QRgb a, QRgb b, int tolerance)
{
    // Alpha takes no part in the match.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether the colour of `from` at (x, y) appears in `in` at (x, y) or one pixel away.
bool FoundNearby(const QImage &from, const QImage &in, int x, int y, int tolerance)
{
    const QRgb c = from.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (in.valid(nx, ny) && Close(c, in.pixel(nx, ny), tolerance))
                return true;
        }
    }
    return false;
}

template <class OnMismatch>
int Compare(const QImage &actual, const QImage &golden, const QRect &region, int tolerance, OnMismatch onMismatch)
{
    // An empty intersection counts nothing and returns 0.
    const QRect r = region.intersected(actual.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // Testing the size first means golden is never read at coordinates it lacks. The check
            // runs both ways, so a stroke missing from either image is caught.
            if (actual.size() != golden.size() || !FoundNearby(actual, golden, x, y, tolerance)
                || !FoundNearby(golden, actual, x, y, tolerance)) {
                ++count;
                onMismatch(x, y);
            }
        }
    }
    return count;
}

} // namespace

int MismatchedPixels(const QImage &actual, const QImage &golden, const QRect &region, int channelTolerance)
{
    return Compare(actual, golden, region, channelTolerance, [](int, int) {});
}

QImage MarkMismatches(const QImage &actual, const QImage &golden, const QRect &region, int channelTolerance)
{
    QImage marked = actual.convertToFormat(QImage::Format_RGB32);
    Compare(actual, golden, region, channelTolerance, [&marked](int x, int y) { marked.setPixel(x, y, qRgb(255, 0, 0)); });
    return marked;
}

// Only the value 1 turns updating on; unset or other values compare.
bool UpdatingGoldenImages() { return qEnvironmentVariableIntValue("QV_UPDATE_GOLDEN") == 1; }

} // namespace qv::test
