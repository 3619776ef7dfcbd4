#pragma once
// The numbers that columns, matrices, case distinctions and big operators build their geometry
// from, one row each. Lengths are in rule widths (WX across, WY down) unless a row says
// otherwise; sign proportions are shares of the sign height.
//
// The sign widths are read off the outline tables (their spans in signoutlines.h: 7390, 8561
// and 2687 ten-thousandths); the other rows are set values, not derived. They are pinned to the
// pixel on the fake canvas (tests/formula/objects/big: bigops and columns tests) and as pictures
// at 10 points (signs from strokes) and 72 points (signs from outlines) in big/golden;
// regenerate those with QV_UPDATE_GOLDEN=1 after a deliberate change, and look at them.

namespace qv::metrics {

// Counts taken from formula text are held to these bounds when an object is built, so a typo
// like a 99999 x 99999 matrix gives a picture of sensible size at once. No readable formula
// comes near them.
inline constexpr int kMaxMatrixSide = 100;
inline constexpr int kMaxIntegralSigns = 100;

// Matrix: a margin on each side of the cells and a gap between columns; rows touch.
inline constexpr int kMatrixMargin = 2;
inline constexpr int kMatrixColumnGap = 6;

// Case distinction: values start past the brace cell; the box is this much wider than the
// widest value plus the widest condition; pairs stand this many WY apart.
inline constexpr int kCaseValueIndent = 7;
inline constexpr int kCaseExtraWidth = 18;
inline constexpr int kCasePairGap = 2;

// Big operators. The sign reaches this many times the larger half of its operand around the
// mid line, and at least this many times half a capital letter.
inline constexpr long double kSignHeightScale = 2.25L;
// Signs whose half height exceeds this many pixels are drawn from Bézier outlines; smaller
// ones from a few strokes, which stay crisp at text sizes.
inline constexpr int kLargeSignHalfHeight = 27;
// Sign widths as shares of the sign height (times the pixel aspect): the spans of the outline
// tables in signoutlines.h.
inline constexpr long double kSummaWidth = 0.739L;
inline constexpr long double kProdWidth = 0.8561L;
inline constexpr long double kIntegralWidth = 0.2687L;
// Room above and below a sign that has no limit there, in WY.
inline constexpr int kMissingLimitRoom = 2;
// Before the sign column and between it and the operand, in WX; and between neighbouring
// integral signs.
inline constexpr int kSignLead = 2;
inline constexpr int kOperandGap = 3;
inline constexpr int kIntegralSignGap = 1;
// The ellipsis of ∫ ∫ … ∫ stands 2 WX after the second sign and leaves 1 WX before the last.
inline constexpr int kEllipsisLead = 2;
inline constexpr int kEllipsisGaps = 4;

// Strokes of the small signs, as shares of the sign height: the thick vertical strokes of Σ and
// ∫, the thin ones of Π, and the horizontal stroke widths (thin and thick).
inline constexpr long double kThickStroke = 0.1L;
inline constexpr long double kThinStroke = 0.05L;

} // namespace qv::metrics
