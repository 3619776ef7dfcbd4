#pragma once
// The numbers the formula engine builds its geometry from, one row each. Lengths are in the
// engine's units: WX and WY (one rule thickness), RWX and RWY (fine units, 1/27.6 of the
// text height).

namespace qv::metrics {

// The text height of "+" in fine units; makes RWX about one rule thickness of a 10-point
// serif face, and keeps all fine-unit tables independent of the font size.
inline constexpr long double kTextHeightInFineUnits = 27.6L;

// Reduced parts (scripts, limits, degrees) use this share of their owner's font height.
inline constexpr long double kReducedScale = 0.7L;

// "No ink near the top": the accent depth of signs, commas and the ellipsis. A row takes the
// smallest depth of its members, so these never limit an accent over a row. Kept far below the
// int limit so that adding a coordinate and another depth to it cannot overflow.
inline constexpr int kNoInkCapDY = 0x0FFFFFFF;

// The asterisk is written this many fine rows lower, level with the middle of the letters.
inline constexpr long double kAsteriskDrop = 8.0L;

// Numbers: an exponent is drawn at 0.7 height and raises the box by 0.2 of the mantissa height.
inline constexpr long double kExponentRise = 0.2L;
inline constexpr long double kExponentBoxHeight = 1.2L;
// Accent depth above a number: digits are as tall as capitals, less when an exponent rides on top.
inline constexpr long double kNumberCapDY = 8.0L;
inline constexpr long double kNumberWithExponentCapDY = 3.0L;

// Prime strokes: a wedge 2 WX wide and 6 WY high every 4 WX, starting 2 WX in, 2 fine rows down;
// the box is 0.6 of the height of "A".
inline constexpr int kStrokeLeading = 2;
inline constexpr int kStrokePitch = 4;
inline constexpr int kStrokeWedgeWidth = 2;
inline constexpr int kStrokeWedgeHeight = 6;
inline constexpr long double kStrokeDrop = 2.0L;
inline constexpr long double kStrokeBoxHeight = 0.6L;

// Operator signs stand with a margin of 2 WX on each side.
inline constexpr int kSignMargin = 2;

} // namespace qv::metrics
