#pragma once
// The document measures lengths in pixels at 96 per inch; the author thinks in points.

namespace qv::editing {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

constexpr double pointsToPixels(double points) { return points * kPixelsPerPoint; }
constexpr double pixelsToPoints(double pixels) { return pixels / kPixelsPerPoint; }

} // namespace qv::editing
