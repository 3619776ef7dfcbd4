/*
 * Draws the product sign. Its width comes from SignWidth with the product ratio. The large form
 * fills a stored outline. The small form builds a twenty-point polygon from the symbol's height
 * and width.
 */
#include "formula/objects/exprprod.h"

#include "formula/objects/bigmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

int TExprProd::CalcSymbolWidth()
{
    return SignWidth(kProdWidth);
}

void TExprProd::DrawLargeSymbol(int X, int Y)
{
    FillSignOutline(outlines::Prod(), X, Y);
}

void TExprProd::DrawSmallSymbol(int X, int Y)
{
    const long long h = SymbolHeight();
    const long long w = SymbolWidth();
    // The bar and feet are t rows thick and the legs v columns wide, each at least 1.
    const long long t = std::max(1, Round(h * kThinStroke));
    const long long v = std::max(1, Round(h * kThickStroke * AspectRatio()));
    const long long x0 = (long long)X - w / 2;
    const long long y0 = (long long)Y - h / 2;
    const long long x1 = x0 + w - 1;
    const long long y1 = y0 + h - 1;
    const long long bar = y0 + t - 1; // the bar's bottom row
    const long long foot = y1 + 1 - t; // the feet's top row
    auto P = [](long long px, long long py) { return QPoint(SatInt(px), SatInt(py)); };
    SetPenAndBrush();
    // The outline runs clockwise from the top-left, through the right foot and leg, and back
    // through the left ones. With x0 = 0, w = 20 and v = 2, the feet span columns 0..5 and 14..19,
    // and the legs span columns 2..3 and 16..17, so the sign is mirror-even.
    FCanvas->Polygon({P(x0, y0), P(x1, y0), P(x1, bar), P(x1 - v, bar), P(x1 - v, foot), P(x1, foot), P(x1, y1),
                      P(x0 + w - 3 * v, y1), P(x0 + w - 3 * v, foot), P(x0 + w - 2 * v, foot),
                      P(x0 + w - 2 * v, bar), P(x0 + 2 * v - 1, bar), P(x0 + 2 * v - 1, foot),
                      P(x0 + 3 * v - 1, foot), P(x0 + 3 * v - 1, y1), P(x0, y1), P(x0, foot), P(x0 + v, foot),
                      P(x0 + v, bar), P(x0, bar)});
}

QString TExprProd::Dump()
{
    return QStringLiteral("Prod") + DumpTwins();
}

} // namespace qv
