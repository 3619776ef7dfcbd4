#include "formula/objects/exprextsymbol.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

namespace qv {

int TExprExtSymbol::CalcWidth()
{
    SetCanvasFont();
    long long w = FCanvas->TextWidth(SymbolText());
    CharABC abc;
    if (FCanvas->GetCharABCWidths(Symbol, abc)) {
        if (abc.a < 0)
            w -= abc.a;
        if (abc.c < 0)
            w -= abc.c;
    }
    return SatInt(w);
}

int TExprExtSymbol::CalcHeight()
{
    SetCanvasFont();
    return FCanvas->TextHeight(SymbolText());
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
    const long double k = Symbol == metrics::kPartial ? metrics::kPartialPowerShift : 0.0L;
    return SatInt((long long)Width() + Round(k * RWX));
}

int TExprExtSymbol::CalcCapDY()
{
    if (Symbol == metrics::kEllipsis) {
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
