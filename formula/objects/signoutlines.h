#pragma once
// Outlines of the large signs of the big operators, as data. Each outline is a start point and
// then cubic Bézier segments of three points (two control points and the end point, which starts
// the next segment); the figure is closed by a straight line from the last point to the first.
// Coordinates are in ten-thousandths of the sign height, x to the right and y UPWARDS:
//   Σ and Π: relative to the sign's centre; they span the whole sign box.
//   ∫ and the two ring circles of ∮: relative to the middle of the left edge of the ∫ box, which
//   is 2687 wide; ∮ shifts them left by kCircShift to centre them.
//
// The tables are data kept as they are; no tool here makes them. What guards them:
// tests/formula/objects/big/outlines_test.cpp checks each table's point count and span, that the
// rings are closed circles symmetric about their centre and that no outline crosses itself once
// closed; the 72-point gallery picture (big/golden/gallery-72pt.png) shows them drawn. The sign
// widths in bigmetrics.h are these spans.

#include <span>

namespace qv::outlines {

struct OutlinePoint {
    int x;
    int y;
};

inline constexpr int kUnitsPerHeight = 10000;
inline constexpr int kCircShift = 1343;

std::span<const OutlinePoint> Summa();     // Σ, 49 points
std::span<const OutlinePoint> Prod();      // Π, 76 points
std::span<const OutlinePoint> Integral();  // ∫, 52 points
std::span<const OutlinePoint> RingOuter(); // ∮ ring, outer circle, radius 1343, 13 points
std::span<const OutlinePoint> RingInner(); // ∮ ring, inner circle, radius 1037, 13 points

} // namespace qv::outlines
