/*
 * Measures and draws a single glyph. The width is the text width plus any negative A or C
 * overhang, so ink that reaches past the advance still fits in the box. The height is the font
 * cell plus any ink below it. Painting moves the glyph right by a negative A, so its ink starts at
 * X.
 */
#include "formula/objects/exprextsymbol.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

#include <algorithm>

namespace qv {

int TExprExtSymbol::CalcWidth()
{
    SetCanvasFont();
    long long w = FCanvas->TextWidth(SymbolText());
    CharABC abc;
    // Example: a text width of 10 with a = -2 and c = -1 gives 10 + 2 + 1 = 13; positive overhangs
    // add nothing.
    if (FCanvas->GetCharABCWidths(Symbol, abc)) {
        if (abc.a < 0)
            w -= abc.a;
        if (abc.c < 0)
            w -= abc.c;
    }
    return SatInt(w);
}

int TExprExtSymbol::CellHeight()
{
    SetCanvasFont();
    return FCanvas->TextHeight(SymbolText());
}

int TExprExtSymbol::InkBelowCell()
{
    SetCanvasFont();
    GlyphBox box;
    if (!FCanvas->GetGlyphBox(Symbol, box))
        return 0;
    const TextMetrics cell = FCanvas->GetTextMetrics();
    // This is the row where the ink ends, counted from the cell's top. Example: ascent 12, originY
    // 3 and blackBoxY 10 give 19; in a cell 16 high that is 3 rows below it, while ink inside the
    // cell gives 0.
    const long long inkEnd = (long long)cell.ascent - box.originY + box.blackBoxY;
    return SatInt(std::max(0LL, inkEnd - cell.height));
}

int TExprExtSymbol::CalcHeight()
{
    return SatInt((long long)CellHeight() + InkBelowCell());
}

int TExprExtSymbol::CalcMidLine(bool Down)
{
    // The mid line stays in the middle of the cell; ink below the cell only lengthens the box
    // downwards.
    const int cell = CellHeight();
    // For a cell 16 high, up is 8 and down is -7 less the ink below. Then up - down + 1 equals
    // CalcHeight.
    if (Down)
        return SatInt(-(long long)((cell - 1) / 2) - InkBelowCell());
    return cell / 2;
}

void TExprExtSymbol::Paint(int X, int Y)
{
    CharABC abc;
    long long x = X;
    if (FCanvas->GetCharABCWidths(Symbol, abc) && abc.a < 0)
        x -= abc.a;
    FCanvas->TextOut(SatInt(x), Y, SymbolText());
}

int TExprExtSymbol::CalcPowerXPos()
{
    // Only the partial sign moves its superscript kPartialPowerShift RWX past its width; every
    // other glyph starts it right at its width.
    const long double k = Symbol == metrics::kPartial ? metrics::kPartialPowerShift : 0.0L;
    return SatInt((long long)Width() + Round(k * RWX));
}

int TExprExtSymbol::CalcCapDY()
{
    if (Symbol == metrics::kEllipsis) {
        // A non-positive RWY would make the division below meaningless, so the plain constant is
        // used instead.
        if (RWY <= 0)
            return metrics::kNoInkCapDY;
        return Round((metrics::kNoInkCapDY / RWY - 1) * RWY);
    }
    return Round(metrics::SymbolCapDY(Symbol) * RWY);
}

void TExprExtSymbol::CalcCapDX(int &DXLeft, int &DXRight)
{
    long double l = 0;
    long double r = 0;
    metrics::SymbolCapDX(Symbol, l, r);
    DXLeft = Round(l * RWX);
    DXRight = Round(r * RWX);
}

QString TExprExtSymbol::Dump()
{
    return QStringLiteral("Sym ") + DumpCode(Symbol);
}

} // namespace qv
