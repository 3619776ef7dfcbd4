/*
 * Supplies the contour integral's symbol to TExprGroupOp: its width is that of a plain integral
 * sign, the large form fills the integral outline and a ring between two circles, and the small
 * form draws an open circle over the small integral strokes.
 */
#include "formula/objects/exprcirc.h"

#include "formula/objects/bigmetrics.h"
#include "formula/objects/signshapes.h"

namespace qv {

using namespace metrics;

int TExprCirc::CalcSymbolWidth()
{
    return SignWidth(kIntegralWidth);
}

void TExprCirc::DrawLargeSymbol(int X, int Y)
{
    // The integral and both circles take the same -kCircShift, so their relative placement comes
    // from the outlines alone.
    FillSignOutline(outlines::Integral(), X, Y, -outlines::kCircShift);
    // Both circles in one path: the even-odd fill leaves the inside of the inner one empty.
    const int h = SymbolHeight();
    const long double r = AspectRatio();
    FCanvas->BeginPath();
    FCanvas->PolyBezier(PlaceOutline(outlines::RingOuter(), X, Y, h, r, -outlines::kCircShift));
    FCanvas->PolyBezier(PlaceOutline(outlines::RingInner(), X, Y, h, r, -outlines::kCircShift));
    FCanvas->EndPath();
    FCanvas->StrokeAndFillPath();
}

void TExprCirc::DrawSmallSymbol(int X, int Y)
{
    const int h = SymbolHeight();
    const long double r = AspectRatio();
    const long long hw = SmallIntegralWidth(h, r) / 2;
    // rv is the half width scaled by AspectRatio and gives the circle's vertical radius.
    const long long rv = Round(hw * r);
    const TColor c = Color();
    FCanvas->SetPen(TPenStyle::psSolid, 1, c);
    // A clear brush leaves the circle's inside open so the strokes show through; the solid brush
    // is restored for them.
    FCanvas->SetBrush(TBrushStyle::bsClear, c);
    FCanvas->Ellipse(SatInt(X - hw), SatInt(Y - rv), SatInt(X + hw + 1), SatInt(Y + rv + 1));
    FCanvas->SetBrush(TBrushStyle::bsSolid, c);
    // The strokes start at the circle's left edge and half the symbol height above Y, so (X, Y) is
    // the symbol's centre.
    SmallIntegralStrokes(*FCanvas, h, r, SatInt(X - hw), SatInt((long long)Y - h / 2));
}

QString TExprCirc::Dump()
{
    return QStringLiteral("Circ") + DumpTwins();
}

} // namespace qv
