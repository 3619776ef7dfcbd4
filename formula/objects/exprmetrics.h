#pragma once
// The numbers the formula engine builds its geometry from, one row each. Lengths are in the
// engine's units: WX and WY (one rule thickness), RWX and RWY (fine units, 1/27.6 of the
// text height). The values were tuned by eye on the Times New Roman formula face (Liberation
// Serif has the same metrics) and are kept exactly, so formulas look as authors know them.
//
// Nothing computes or regenerates them. They are pinned twice: to the pixel on the fake canvas
// (tests/formula/objects: textatoms, numbers and symbols tests; layout/accents_test.cpp for the
// glyph placement tables) and as pictures drawn with the real face (the specimen sheet,
// tests/formula/objects/golden/specimen.png). After a deliberate change, correct the expected
// numbers, write new pictures with QV_UPDATE_GOLDEN=1 and look at them.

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

// Glyph placement tables, in fine units (RWX across, RWY down). They describe the upright
// serif formula face: how many rows above a letter's ink are empty (so an accent may come down
// into the box), how far a slanted letter pushes an accent right, where scripts attach.

// Empty fine rows above the ink of a text atom, by its first character: capitals and ascender
// letters 4, x-height letters 9.5, "i", "j", "t", "й", "ё" 7 (dot or short stem), "Ё", "Й" 2.5
// (a mark above a capital), anything else 0.
long double TextCapDY(char16_t first);

// Variables (slanted): a superscript moves right of "d", "f" (2) and "r" (1), whose tops lean out.
long double VarPowerShift(char16_t last);
// A subscript tucks under the slant: 3 by default, less for "R" (1.5) and "x" (1), more for "W" (6).
long double VarIndexShift(char16_t last);
// Accent shift of a variable's left and right ends, by first and last character (Latin only).
long double VarCapDXLeft(char16_t first);
long double VarCapDXRight(char16_t last);

// Symbols by code: empty fine rows above the ink (capital Greek 4 and the tall small letters
// 4, small Greek of x-height 8.8, others 0). The ellipsis has no ink near the top: see
// kNoInkCapDY.
long double SymbolCapDY(char16_t code);
inline constexpr char16_t kEllipsis = 0x2026;
// Accent shifts of symbols (capital Greek lean their accents left on the right end).
void SymbolCapDX(char16_t code, long double &left, long double &right);
// A superscript on the partial-derivative sign moves right by this much, clear of its bowl.
inline constexpr char16_t kPartial = 0x2202;
inline constexpr long double kPartialPowerShift = 2.0L;

// The reduced Planck constant keeps accents like a capital: 4 fine rows free above its ink,
// accents shifted one fine unit right at both ends.
inline constexpr long double kPlankCapDY = 4.0L;
inline constexpr long double kPlankCapDX = 1.0L;
// The bar of the barred lambda: 9 fine rows below the top, from 1.5 fine units in to 2 fine
// units before the right edge (across the upper stroke of the glyph).
inline constexpr long double kLambdaBarDrop = 9.0L;
inline constexpr long double kLambdaBarLeft = 1.5L;
inline constexpr long double kLambdaBarRight = 2.0L;

// Hand-drawn signs, all in fine units of the sign's own font:
// "≪" and "≫" overlap two "<" or ">" by 0.3 of their width (total 1.7 widths);
inline constexpr long double kDoubleAngleWidth = 1.7L;
inline constexpr long double kDoubleAngleStep = 0.7L;
// "≲" and "≳" put "~" 7 rows below the angle;
inline constexpr long double kSimUnderDrop = 7.0L;
// "≃" raises "~" by 4.5 rows and draws its bar 15.5 rows down, 0.5 in from the left and 0.6 in
// from the right;
inline constexpr long double kSimEqTildeRise = 4.5L;
inline constexpr long double kSimEqBarDrop = 15.5L;
inline constexpr long double kSimEqBarLeft = 0.5L;
inline constexpr long double kSimEqBarRight = 0.6L;
// "⊥" and "∠" reach from 4 rows below the descent line down to the base line.
inline constexpr long double kPerpTopDrop = 4.0L;

} // namespace qv::metrics
