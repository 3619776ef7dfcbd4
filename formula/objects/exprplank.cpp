/*
 * Gives the Planck glyph four fine rows of accent room and one fine unit of accent shift at both
 * ends.
 */
#include "formula/objects/exprplank.h"

#include "formula/objects/exprmetrics.h"

namespace qv {

int TExprPlank::CalcCapDY()
{
    return Round(metrics::kPlankCapDY * RWY);
}

void TExprPlank::CalcCapDX(int &DXLeft, int &DXRight)
{
    DXLeft = Round(metrics::kPlankCapDX * RWX);
    DXRight = DXLeft;
}

QString TExprPlank::Dump()
{
    return QStringLiteral("Plank");
}

} // namespace qv
