/*
 * Measures and paints operator and relation signs. The width is the inner width plus the margin on
 * each side. InnerWidth picks a glyph width or a fixed size for each hand-drawn code and falls
 * back to the base symbol's width for all other codes. Paint chooses by code: hand-drawn signs are
 * built from shifted glyphs, rectangles and polygons, and any other code goes to the base painter,
 * moved right by the margin. Text and Rect take 64-bit coordinates and saturate them to int only
 * at the canvas.
 */
#include "formula/objects/exprsign.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

namespace qv {

using namespace metrics;

// True for plus, minus and the combined ± and ∓; false for every relation sign.
bool TExprSign::SplitsArgument()
{
    return Symbol == signPlus || Symbol == signMinus || Symbol == signPlusMinus || Symbol == signMinusPlus;
}

// Minus, ± and ∓ report ftSign; a plain plus reports 0, like the other signs.
int TExprSign::FTType()
{
    return Symbol == signMinus || Symbol == signPlusMinus || Symbol == signMinusPlus ? ftSign : 0;
}

int TExprSign::CalcCapDY()
{
    return kNoInkCapDY;
}

int TExprSign::CalcWidth()
{
    // The sum is done in 64 bits so that a huge WX saturates instead of overflowing; an inner
    // width of 10 with WX 2 gives 10 + 8 = 18.
    return SatInt((long long)InnerWidth() + 2LL * kSignMargin * WX);
}

int TExprSign::PerpendicularWidth()
{
    int w = FCanvas->TextWidth(QStringLiteral("_"));
    // Example: "_" 7 wide with WX 2 becomes 8, so the box is 16 and the stem at (16 - 2) / 2 = 7
    // leaves 7 columns on each side.
    if ((w & 1) != (WX & 1))
        ++w;
    return w;
}

int TExprSign::InnerWidth()
{
    // The font must be selected before any TextWidth below measures with it.
    SetCanvasFont();
    switch (Symbol) {
    case signMuchLess:
    case signMuchGreater:
        // ≪ and ≫ print two angles, the second offset by kDoubleAngleStep of a glyph width, so the
        // cell is one angle's width scaled.
        return Round(kDoubleAngleWidth * FCanvas->TextWidth(QStringLiteral("<")));
    case signLessSim:
    case signGreaterSim:
        return FCanvas->TextWidth(QStringLiteral("<"));
    case signPlusMinus:
    case signMinusPlus:
        return FCanvas->TextWidth(QStringLiteral("+"));
    case signSimEqual:
        return FCanvas->TextWidth(QStringLiteral("~"));
    case signParallel:
        // Two bars WX wide with 2 WX between them: 8 WX in all with the margins, symmetric.
        return SatInt(4LL * WX);
    case signPerpendicular:
    case signAngle:
        return PerpendicularWidth();
    default:
        // Codes with no hand-drawn form take the base symbol's own width.
        return TExprExtSymbol::CalcWidth();
    }
}

void TExprSign::Text(long long x, long long y, const QString &s)
{
    FCanvas->TextOut(SatInt(x), SatInt(y), s);
}

void TExprSign::Rect(long long x1, long long y1, long long x2, long long y2)
{
    FCanvas->Rectangle(SatInt(x1), SatInt(y1), SatInt(x2), SatInt(y2));
}

void TExprSign::PaintPlusWithBar(long long x0, int Y, bool barBelow)
{
    // For ± the plus is lifted by WY so that the bar fits under it; for ∓ it is lowered so that
    // the bar fits above.
    Text(x0, (long long)Y + (barBelow ? -WY : WY), QStringLiteral("+"));
    // The bar is placed by the ink of an unshifted "+", so the gap to the shifted one is WY.
    GlyphBox box;
    // Without a glyph box the bar cannot be placed, so only the plus is drawn.
    if (!FCanvas->GetGlyphBox(u'+', box))
        return;
    // t is the row where an unshifted plus's ink begins, taken from the baseline (Y plus ascent)
    // and the glyph origin; the bar lies WY below its black box or WY above it.
    const long long t = (long long)Y + FCanvas->GetTextMetrics().ascent - box.originY;
    const long long x1 = x0 + box.originX;
    SetPenAndBrush();
    if (barBelow)
        Rect(x1, t + box.blackBoxY, x1 + box.blackBoxX, t + box.blackBoxY + WY);
    else
        Rect(x1, t - WY, x1 + box.blackBoxX, t);
}

void TExprSign::PaintPerpendicularOrAngle(int X, int Y)
{
    const TextMetrics tm = FCanvas->GetTextMetrics();
    const long long base = (long long)Y + tm.ascent + 1; // one past the base line row
    const long long left = (long long)X + kSignMargin * WX;
    const long long top = (long long)Y + tm.descent + Round(kPerpTopDrop * RWY);
    SetPenAndBrush();
    // The base bar is WY thick, its last row on the base line, and inset by the margin at both
    // ends.
    Rect(left, base - WY, (long long)X + Width() - kSignMargin * WX, base);
    if (Symbol == signPerpendicular) {
        const long long xs = (long long)X + ((long long)Width() - WX) / 2;
        Rect(xs, top, xs + WX, base);
        return;
    }
    // ∠: a slanted stroke WY thick, running from the bar's left end up to the middle of the box at
    // the top.
    const long long midX = (long long)X + Width() / 2;
    FCanvas->Polygon({QPoint(SatInt(left), SatInt(base - WY)), QPoint(SatInt(midX), SatInt(top)),
                      QPoint(SatInt(midX), SatInt(top + WY - 1)), QPoint(SatInt(left), SatInt(base - 1))});
}

void TExprSign::Paint(int X, int Y)
{
    // x0 is where the ink starts after the left margin; ∥, ⊥ and ∠ measure from X instead.
    const long long x0 = (long long)X + kSignMargin * WX;
    switch (Symbol) {
    case signMuchLess:
    case signMuchGreater: {
        const QString angle = Symbol == signMuchLess ? QStringLiteral("<") : QStringLiteral(">");
        Text(x0, Y, angle);
        Text(x0 + Round(kDoubleAngleStep * FCanvas->TextWidth(angle)), Y, angle);
        break;
    }
    case signLessSim:
    case signGreaterSim:
        Text(x0, Y, Symbol == signLessSim ? QStringLiteral("<") : QStringLiteral(">"));
        // The tilde is the same-width cell dropped by kSimUnderDrop fine rows, under the angle.
        Text(x0, (long long)Y + Round(kSimUnderDrop * RWY), QStringLiteral("~"));
        break;
    case signPlusMinus:
    case signMinusPlus:
        PaintPlusWithBar(x0, Y, Symbol == signPlusMinus);
        break;
    case signSimEqual: {
        Text(x0, (long long)Y - Round(kSimEqTildeRise * RWY), QStringLiteral("~"));
        const long long y = (long long)Y + Round(kSimEqBarDrop * RWY);
        SetPenAndBrush();
        Rect(x0 + Round(kSimEqBarLeft * RWX), y,
             (long long)X + Width() - kSignMargin * WX - Round(kSimEqBarRight * RWX), y + WY);
        break;
    }
    case signParallel: {
        const TextMetrics tm = FCanvas->GetTextMetrics();
        const long long top = (long long)Y + tm.descent;
        const long long bottom = (long long)Y + tm.ascent + 1;
        SetPenAndBrush();
        // Bars at 2..3 and 5..6 WX in the 8 WX box leave 2 WX at each side and 2 WX between,
        // matching the 4 WX inner width.
        Rect((long long)X + 2LL * WX, top, (long long)X + 3LL * WX, bottom);
        Rect((long long)X + 5LL * WX, top, (long long)X + 6LL * WX, bottom);
        break;
    }
    case signPerpendicular:
    case signAngle:
        PaintPerpendicularOrAngle(X, Y);
        break;
    default:
        // Other codes print their glyph at x0 through the base painter.
        TExprExtSymbol::Paint(SatInt(x0), Y);
        break;
    }
}

QString TExprSign::Dump()
{
    return QStringLiteral("Sign ") + DumpCode(Symbol);
}

} // namespace qv
