/*
 * Adjusts a variable's script positions and accent offsets by amounts that depend on each letter,
 * in fine units. Powers move right of the width, indexes move left, and accents shift by the first
 * and the last letter.
 */
#include "formula/objects/exprvar.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

namespace qv {

int TExprVar::CalcPowerXPos()
{
    return SatInt((long long)Width() + Round(metrics::VarPowerShift(Last()) * RWX));
}

int TExprVar::CalcIndexXPos()
{
    return SatInt((long long)Width() - Round(metrics::VarIndexShift(Last()) * RWX));
}

void TExprVar::CalcCapDX(int &DXLeft, int &DXRight)
{
    // An empty variable has no letter to take offsets from, so both shifts are 0.
    DXLeft = S.isEmpty() ? 0 : Round(metrics::VarCapDXLeft(First()) * RWX);
    DXRight = S.isEmpty() ? 0 : Round(metrics::VarCapDXRight(Last()) * RWX);
}

QString TExprVar::Dump()
{
    return QStringLiteral("Var ") + DumpQuoted(S);
}

} // namespace qv
