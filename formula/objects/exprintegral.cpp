/*
 * Draws an integral's row of signs. K of 1 or more gives K signs, each SignStep wide with
 * kIntegralSignGap WX between them. A smaller K gives two signs, the ellipsis and a last sign. The
 * row is centred on the point that TExprGroupOp::Paint passes, and each sign is drawn from an
 * outline or from strokes.
 */
#include "formula/objects/exprintegral.h"

#include "formula/objects/bigmetrics.h"
#include "formula/objects/exprbracket.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/signshapes.h"

#include <algorithm>

namespace qv {

using namespace metrics;

TExprIntegral::TExprIntegral(TExprClass *ASon, TExprClass *FirstTwin, TExprClass *SecondTwin, int Mult)
    : TExprGroupOp(ASon, FirstTwin, SecondTwin), K(std::min(Mult, kMaxIntegralSigns))
{
}

int TExprIntegral::SignStep()
{
    return SignWidth(kIntegralWidth);
}

int TExprIntegral::EllipsisWidth()
{
    SetCanvasFont();
    return FCanvas->TextWidth(QString(QChar(kEllipsis)));
}

int TExprIntegral::CalcSymbolWidth()
{
    const long long e = SignStep();
    // Example: K = 3 gives three sign widths and two gaps.
    if (K >= 1)
        return SatInt(K * e + (K - 1LL) * kIntegralSignGap * WX);
    // The unstated form needs three sign widths, kEllipsisGaps WX of spacing and the ellipsis
    // text.
    return SatInt(3 * e + (long long)kEllipsisGaps * WX + EllipsisWidth());
}

void TExprIntegral::DrawLargeIntegral(int H, int X, int Y)
{
    SetPenAndBrush();
    // The table is relative to the middle of the box's left edge: half a height up from the top.
    FillOutline(*FCanvas, PlaceOutline(outlines::Integral(), X, Y, H, AspectRatio(), 0, -outlines::kUnitsPerHeight / 2));
}

void TExprIntegral::DrawSmallIntegral(int H, int X, int Y)
{
    SetPenAndBrush();
    SmallIntegralStrokes(*FCanvas, H, AspectRatio(), X, Y);
}

void TExprIntegral::DrawSigns(int X, int Y, bool large)
{
    const int h = SymbolHeight();
    const long long e = SignStep();
    // x0 is the row's left edge, and y0 is the signs' top with Y as their centre.
    const long long x0 = (long long)X - SymbolWidth() / 2;
    const int y0 = SatInt((long long)Y - h / 2);
    auto sign = [&](long long x) {
        if (large)
            DrawLargeIntegral(h, SatInt(x), y0);
        else
            DrawSmallIntegral(h, SatInt(x), y0);
    };
    if (K >= 1) {
        for (int i = 0; i < K; ++i)
            sign(x0 + i * (e + (long long)kIntegralSignGap * WX));
        return;
    }
    sign(x0);
    // After two signs comes the ellipsis, kEllipsisLead WX further on.
    sign(x0 + e + (long long)kIntegralSignGap * WX);
    // The ellipsis in the operator's own font and colour, its cell standing on the signs' bottom.
    SetCanvasFont();
    const long long a = FCanvas->TextHeight(QStringLiteral("A"));
    FCanvas->TextOut(SatInt(x0 + 2 * e + (long long)(kIntegralSignGap + kEllipsisLead) * WX), SatInt((long long)y0 + h - a),
                     QString(QChar(kEllipsis)));
    // The last sign is placed from the row's right edge, so it closes the width that
    // CalcSymbolWidth gave.
    sign(x0 + SymbolWidth() - e);
}

void TExprIntegral::DrawLargeSymbol(int X, int Y)
{
    DrawSigns(X, Y, true);
}

void TExprIntegral::DrawSmallSymbol(int X, int Y)
{
    DrawSigns(X, Y, false);
}

QString TExprIntegral::Dump()
{
    return QStringLiteral("Integral[") + QString::number(K) + u']' + DumpTwins();
}

} // namespace qv
