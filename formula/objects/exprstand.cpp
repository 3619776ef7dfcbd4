/*
 * Lays out a column. The width is the widest member, the height is the sum of the members'
 * heights, and Paint stacks the members from the top, passing the alignment to each Draw with an
 * anchor at the left edge, the middle or the right edge.
 */
#include "formula/objects/exprstand.h"

#include "formula/objects/exprdump.h"

#include <algorithm>

namespace qv {

int TExprStand::CalcWidth()
{
    int w = 0;
    for (TExprClass *m = FSon; m; m = m->Next())
        w = std::max(w, m->Width());
    return w;
}

int TExprStand::CalcHeight()
{
    long long h = 0;
    for (TExprClass *m = FSon; m; m = m->Next())
        h += m->Height();
    return SatInt(h);
}

void TExprStand::Paint(int X, int Y)
{
    const long long w = Width();
    long long x = X;
    // Example: a width of 30 gives anchor X + 15 when centred and X + 30 when right-aligned.
    if (Alg == ehCenter)
        x += w / 2;
    else if (Alg == ehRight)
        x += w;
    long long y = Y;
    for (TExprClass *m = FSon; m; m = m->Next()) {
        m->Draw(SatInt(x), SatInt(y), Alg, evTop);
        y += m->Height();
    }
}

QString TExprStand::Dump()
{
    static const char *aligns[] = {"left", "center", "right"};
    return QStringLiteral("Stand[") + QLatin1StringView(aligns[Alg]) + u']' + DumpGroup(Son());
}

} // namespace qv
