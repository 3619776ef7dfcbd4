/*
 * Measures and draws a run of upright text so that its box holds all of its ink. Negative side
 * bearings of the first and last characters widen the box. Paint shifts the text right by the left
 * overhang so that it starts inside the box.
 */
#include "formula/objects/exprsimple.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

namespace qv {

int TExprSimple::LeftBearing()
{
    CharABC abc;
    if (S.isEmpty() || !FCanvas->GetCharABCWidths(First(), abc))
        return 0;
    return abc.a;
}

int TExprSimple::RightBearing()
{
    CharABC abc;
    if (S.isEmpty() || !FCanvas->GetCharABCWidths(Last(), abc))
        return 0;
    return abc.c;
}

int TExprSimple::CalcWidth()
{
    SetCanvasFont();
    long long w = FCanvas->TextWidth(S);
    const int a = LeftBearing();
    // Example: TextWidth 20 with bearings a = -2 and c = -1 gives 23; positive bearings leave the
    // width as it is.
    if (a < 0)
        w -= a;
    const int c = RightBearing();
    if (c < 0)
        w -= c;
    return SatInt(w);
}

int TExprSimple::CalcHeight()
{
    SetCanvasFont();
    return FCanvas->TextHeight(S);
}

void TExprSimple::Paint(int X, int Y)
{
    const int a = LeftBearing();
    FCanvas->TextOut(a < 0 ? SatInt((long long)X - a) : X, Y, S);
}

int TExprSimple::CalcCapDY()
{
    return S.isEmpty() ? 0 : Round(metrics::TextCapDY(First()) * RWY);
}

QString TExprSimple::Dump()
{
    return QStringLiteral("Simple ") + DumpQuoted(S);
}

} // namespace qv
