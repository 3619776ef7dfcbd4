#pragma once
// Comparison of a rendered image with its golden copy, tolerant of one pixel: every pixel of
// either image must find its colour in the other image at the same place or one pixel away in
// any direction. Colours match when no channel differs by more than a small amount, which absorbs
// the grey levels of antialiased glyph edges.

#include <QImage>
#include <QRect>

namespace qv::test {

// The pixels of the region that find no match; 0 when the images agree. Images of different
// sizes never agree: every pixel of the region counts.
int MismatchedPixels(const QImage &actual, const QImage &golden, const QRect &region);

// The actual image with the mismatched pixels of the region painted red, for looking at.
QImage MarkMismatches(const QImage &actual, const QImage &golden, const QRect &region);

} // namespace qv::test
