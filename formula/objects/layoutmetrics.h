#pragma once
// The numbers that brackets, fractions, radicals, scripts, functions and accents build their
// geometry from, one row each. Lengths are in the object's own units: WX and WY (one rule
// thickness across and down), RWX and RWY (fine units, 1/27.6 of the text height).
//
// They are set values: nothing in the code derives them, and the round-bracket proportions are
// the only ones given as shares of the box height. They are pinned to the pixel on the fake canvas (tests/formula/objects/layout:
// fractionroot, brackets, scripts, functions and accents tests) and as pictures of nested
// formulas at 10, 14 and 20 points (layout/golden); regenerate those with QV_UPDATE_GOLDEN=1
// after a deliberate change, and look at them.

namespace qv::metrics {

// Fractions: the box is 8 WX wider than the wider part, the bar leaves 3 WX free at each end;
// numerator and denominator stand WY + WY / 2 (truncated) rows off the mid line, 3 WY in all.
inline constexpr int kRatioExtraWidth = 8;
inline constexpr int kRatioBarInset = 3;
inline constexpr int kRatioExtraHeight = 3;

// Radicals: the sign adds 8 WX plus the rising stroke across and 3 WY above the radicand. A degree
// up to 5 WX wide and 4 WY high fits in the crook of the sign; only what exceeds that moves the
// sign right and down.
inline constexpr int kRootExtraWidth = 8;
inline constexpr int kRootExtraHeight = 3;
inline constexpr int kRootDegreeRoomX = 5;
inline constexpr int kRootDegreeRoomY = 4;

// Brackets: the content stands WY below the top and WY above the bottom of the row's box.
inline constexpr int kBracketPadRows = 1;
// Round brackets are proportions of the box height (the curve of a serif parenthesis): the
// crescent's depth (also its cell width less the 2 WX gap), the inner edge's depth, and how far
// down the inner and the outer edge keep their control points.
inline constexpr long double kRoundDepth = 0.191192L;
inline constexpr long double kRoundInnerDepth = 0.156491L;
inline constexpr long double kRoundInnerReach = 0.294316L;
inline constexpr long double kRoundOuterReach = 0.273051L;
inline constexpr int kRoundGap = 2;
// Cell widths of the other kinds, in WX: square 5, curly 7, bar 3.
inline constexpr int kSquareWidth = 5;
inline constexpr int kFigureWidth = 7;
inline constexpr int kModuleWidth = 3;
// A curly brace's straight parts shrink by 11 WY of hooks and tip.
inline constexpr int kFigureFixedRows = 11;

// A function's argument, and the bar of a value at a point, stand 3 WX after what precedes them;
// that bar is WX wide.
inline constexpr int kFuncGap = 3;
inline constexpr int kAtValueGap = 3;
inline constexpr int kAtValueBarWidth = 1;

// Accents: rows each kind needs above the ink, in WY.
inline constexpr int kPointsSpace = 5;
inline constexpr int kVectorSpace = 6;
inline constexpr int kCapSpace = 11;
inline constexpr int kTildeSpace = 6;
inline constexpr int kLineSpace = 4;
// Dots of an accent: 2 WX wide and 2 WY high, every 4 WX, their bottom WY above the base row.
inline constexpr int kDotWidth = 2;
inline constexpr int kDotPitch = 4;
inline constexpr int kDotHeight = 2;
// The hat and tilde glyphs carry their ink low in the cell: they are written this many fine rows
// above the base row.
inline constexpr long double kHatRise = 15.0L;
inline constexpr long double kTildeRise = 18.5L;

} // namespace qv::metrics
