/*
 * Draws λ through the base class, then a bar WY rows thick, kLambdaBarDrop RWY below the box's
 * top. The bar is inset kLambdaBarLeft RWX from the left and kLambdaBarRight RWX from the right
 * edge of the glyph's box.
 */
#include "formula/objects/exprlambda.h"

#include "formula/objects/exprmetrics.h"

namespace qv {

void TExprLambda::Paint(int X, int Y)
{
    TExprExtSymbol::Paint(X, Y);
    using namespace metrics;
    const long long y = (long long)Y + Round(kLambdaBarDrop * RWY);
    SetPenAndBrush();
    FCanvas->Rectangle(SatInt((long long)X + Round(kLambdaBarLeft * RWX)), SatInt(y),
                       SatInt((long long)X + Width() - Round(kLambdaBarRight * RWX)), SatInt(y + WY));
}

QString TExprLambda::Dump()
{
    return QStringLiteral("Lambda");
}

} // namespace qv
