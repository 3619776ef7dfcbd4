/*
 * Paints the asterisk text lowered by kAsteriskDrop times RWY, rounded and clamped to int.
 */
#include "formula/objects/exprasterix.h"

#include "formula/objects/exprmetrics.h"

namespace qv {

void TExprAsterix::Paint(int X, int Y)
{
    FCanvas->TextOut(X, SatInt((long long)Y + Round(metrics::kAsteriskDrop * RWY)), S);
}

QString TExprAsterix::Dump()
{
    return QStringLiteral("Asterix");
}

} // namespace qv
