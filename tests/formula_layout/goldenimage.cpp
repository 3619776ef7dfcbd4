/*
 * Counts, or paints red, the pixels of a region where a rendered image and its golden copy
 * disagree. Compare clips the region to the actual image and, for each pixel, asks FoundNearby in
 * both directions whether the colour shows up within one pixel in the other image.
 * MismatchedPixels gives it a callback that does nothing, MarkMismatches one that sets the pixel
 * red in its own copy.
 */
#include "goldenimage.h"

#include <cstdlib>

namespace qv::test {

namespace {

constexpr int kChannelTolerance = 64;

bool Close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// Whether the colour of `from` at (x, y) appears in `in` at (x, y) or one pixel away.
bool FoundNearby(const QImage &from, const QImage &in, int x, int y)
{
    const QRgb c = from.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (in.valid(nx, ny) && Close(c, in.pixel(nx, ny)))
                return true;
        }
    }
    return false;
}

template <class OnMismatch>
int Compare(const QImage &actual, const QImage &golden, const QRect &region, OnMismatch onMismatch)
{
    // A region reaching past the actual image is cut to it, so every x and y visited lies inside
    // `actual`.
    const QRect r = region.intersected(actual.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // With unequal sizes the first test is already true and FoundNearby is not called.
            if (actual.size() != golden.size() || !FoundNearby(actual, golden, x, y)
                || !FoundNearby(golden, actual, x, y)) {
                ++count;
                onMismatch(x, y);
            }
        }
    }
    return count;
}

} // namespace

int MismatchedPixels(const QImage &actual, const QImage &golden, const QRect &region)
{
    return Compare(actual, golden, region, [](int, int) {});
}

QImage MarkMismatches(const QImage &actual, const QImage &golden, const QRect &region)
{
    QImage marked = actual.convertToFormat(QImage::Format_RGB32);
    // The copy is RGB32 whatever the source format, so setPixel takes the qRgb value directly.
    Compare(actual, golden, region, [&marked](int x, int y) { marked.setPixel(x, y, qRgb(255, 0, 0)); });
    return marked;
}

} // namespace qv::test
