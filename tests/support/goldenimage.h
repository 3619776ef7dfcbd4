#pragma once
// Comparison of a rendered image with its golden copy, tolerant of one pixel: every pixel of
// either image must find its colour in the other image at the same place or one pixel away in
// any direction. Colours match when no channel differs by more than the caller's tolerance,
// which absorbs the grey levels of antialiased edges.

#include <QImage>
#include <QRect>

namespace qv::test {

// The pixels of the region that find no match; 0 when the images agree. Images of different
// sizes never agree: every pixel of the region counts.
int MismatchedPixels(const QImage &actual, const QImage &golden, const QRect &region, int channelTolerance);

// The actual image with the mismatched pixels of the region painted red, for looking at.
QImage MarkMismatches(const QImage &actual, const QImage &golden, const QRect &region, int channelTolerance);

// Whether QV_UPDATE_GOLDEN=1 asks the tests to write what they drew as the new golden images
// instead of comparing, after a deliberate change (and a look at the pictures).
bool UpdatingGoldenImages();

} // namespace qv::test
