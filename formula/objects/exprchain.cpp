/*
 * Measures and paints a row whose members share one mid line. CalcExtents finds the rows each
 * member needs above and below that line, and height, mid line and painting all derive from it.
 * Width is the plain sum of member widths. Accent data come from the row's members: CapDY from the
 * member with the fewest free rows, CapDX from the first and last member.
 */
#include "formula/objects/exprchain.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"

#include <algorithm>

namespace qv {

void TExprChain::CalcExtents(int &Up, int &Down)
{
    long long up = 0;
    long long down = 0;
    for (TExprClass *s = FSon; s; s = s->Next()) {
        const long long mid = s->MidLineUp();
        // mid + 1 counts the mid line row itself: a member 7 rows high with MidLineUp 3 needs up 4
        // and down 3.
        up = std::max(up, mid + 1);
        down = std::max(down, (long long)s->Height() - mid - 1);
    }
    Up = SatInt(up);
    Down = SatInt(down);
}

int TExprChain::CalcWidth()
{
    long long w = 0;
    for (TExprClass *s = FSon; s; s = s->Next())
        w += s->Width();
    return SatInt(w);
}

int TExprChain::CalcHeight()
{
    int up = 0;
    int down = 0;
    CalcExtents(up, down);
    return SatInt((long long)up + down);
}

int TExprChain::CalcMidLine(bool Down)
{
    int up = 0;
    int down = 0;
    CalcExtents(up, down);
    // The mid line is the last of the Up rows, so MidLineUp is up - 1 and MidLineDn is minus the
    // rows below it.
    return Down ? -down : SatInt((long long)up - 1);
}

void TExprChain::Paint(int X, int Y)
{
    const long long y = (long long)Y + MidLineUp();
    long long x = X;
    for (TExprClass *s = FSon; s; s = s->Next()) {
        s->Draw(SatInt(x), SatInt(y), ehLeft, evCenter);
        x += s->Width();
    }
}

int TExprChain::CalcCapDY()
{
    // Starting at the no-ink depth makes an empty row report kNoInkCapDY; only members with ink
    // lower it.
    int dy = metrics::kNoInkCapDY;
    for (TExprClass *s = FSon; s; s = s->Next())
        dy = std::min(dy, s->CapDY());
    return dy;
}

void TExprChain::CalcCapDX(int &DXLeft, int &DXRight)
{
    DXLeft = 0;
    DXRight = 0;
    if (!FSon)
        return;
    TExprClass *last = FSon;
    while (last->Next())
        last = last->Next();
    DXLeft = FSon->CapDXLeft();
    DXRight = last->CapDXRight();
}

int TExprChain::FTType()
{
    if (!FSon)
        return TExprParent::FTType();
    TExprClass *last = FSon;
    while (last->Next())
        last = last->Next();
    const int first = FSon->FTType();
    // The row may follow a factor as its first member may, may be followed as its last member may,
    // and begins with a sign only when its first member does.
    return (first & ftAfterFactor) | (last->FTType() & ftBeforeFactor) | (first & ftSign);
}

QString TExprChain::Dump()
{
    return QStringLiteral("Chain") + DumpGroup(Son());
}

} // namespace qv
