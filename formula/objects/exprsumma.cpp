/*
 * Gives the summation sign its width and its two drawings. Large sizes fill a stored outline.
 * Small sizes build Σ as one polygon centred on (X, Y). Stroke thicknesses come from the symbol
 * height; the horizontal ones are scaled by the aspect ratio, and each is at least 1.
 */
#include "formula/objects/exprsumma.h"

#include "formula/objects/bigmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

int TExprSumma::CalcSymbolWidth()
{
    return SignWidth(kSummaWidth);
}

void TExprSumma::DrawLargeSymbol(int X, int Y)
{
    FillSignOutline(outlines::Summa(), X, Y);
}

void TExprSumma::DrawSmallSymbol(int X, int Y)
{
    const long long h = SymbolHeight();
    const long long w = SymbolWidth();
    const long double r = AspectRatio();
    // t is the vertical thickness of the bars; u is the horizontal width of the serifs and v that
    // of the diagonal.
    const long long t = std::max(1, Round(h * kThickStroke));
    const long long u = std::max(1, Round(h * kThinStroke * r));
    const long long v = std::max(1, Round(h * kThickStroke * r));
    const long long xc = X;
    const long long yc = Y;
    // The box is w by h, centred on (X, Y); x1 and y1 are its last column and row, inclusive.
    const long long x0 = xc - w / 2;
    const long long y0 = yc - h / 2;
    const long long x1 = x0 + w - 1;
    const long long y1 = y0 + h - 1;
    auto P = [](long long px, long long py) { return QPoint(SatInt(px), SatInt(py)); };
    SetPenAndBrush();
    // The vertices run along the top bar, down its hanging serif, along the diagonal's inner edge
    // to the centre and back, then the bottom serif and bar, and up the diagonal's outer edge.
    FCanvas->Polygon({P(x0, y0), P(x1, y0), P(x1, y0 + 2 * t), P(x0 + w - u, y0 + t),
                      P(x0 + w - u, y0 + t - 1), P(x0 + v - 1, y0 + t - 1), P(xc + v, yc), P(x0 + v - 1, y1 + 1 - t),
                      P(x0 + w - u, y1 + 1 - t), P(x0 + w - u, y1 + 1 - 2 * t), P(x1, y1 + 1 - 2 * t), P(x1, y1),
                      P(x0, y1), P(x0, y1 + 1 - t), P(xc + 1, yc), P(x0, y0 + t - 1)});
}

QString TExprSumma::Dump()
{
    return QStringLiteral("Summa") + DumpTwins();
}

} // namespace qv
