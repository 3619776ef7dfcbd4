/*
 * Lays out a case distinction by walking the son chain two members at a time: a value and its
 * condition. Each pair takes as many rows above its shared mid line as the taller of the two
 * needs, and as many below as the deeper one needs. CalcHeight sums these with gaps, and Paint
 * advances y by the same amounts, so the two must stay in step. The width is the widest value plus
 * the widest condition plus fixed room for the brace.
 */
#include "formula/objects/exprcase.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/bigmetrics.h"
#include "formula/objects/exprbracket.h"

#include <algorithm>

namespace qv {

using namespace metrics;

namespace {
// Rows from the pair's top through its shared mid line: the larger MidLineUp of value and
// condition.
long long PairUp(TExprClass *v, TExprClass *c)
{
    return std::max(v->MidLineUp(), c->MidLineUp());
}

// MidLineDn is zero or negative, so its negation is the depth below the mid line; the deeper
// member wins.
long long PairDown(TExprClass *v, TExprClass *c)
{
    return std::max(-(long long)v->MidLineDn(), -(long long)c->MidLineDn());
}
} // namespace

int TExprCase::CalcWidth()
{
    int values = 0;
    int conditions = 0;
    bool isValue = true;
    // isValue flips on each step, so even positions widen the value column and odd ones the
    // condition column, a trailing value included.
    for (TExprClass *m = FSon; m; m = m->Next(), isValue = !isValue)
        (isValue ? values : conditions) = std::max(isValue ? values : conditions, m->Width());
    return SatInt((long long)values + conditions + (long long)kCaseExtraWidth * WX);
}

int TExprCase::CalcHeight()
{
    long long sum = 0;
    // The loop stops when no condition follows, so a trailing lone value adds no rows of its own.
    // The gap before it is still added, because c->Next() is then non-null.
    for (TExprClass *v = FSon; v && v->Next(); v = v->Next()->Next()) {
        TExprClass *c = v->Next();
        sum += PairUp(v, c) + PairDown(v, c);
        if (c->Next())
            sum += (long long)kCasePairGap * WY;
    }
    // An even sum becomes odd, so 10 rows turn into 11 and the brace outline drawn over Height has
    // a single middle row.
    if (sum % 2 == 0)
        ++sum;
    return SatInt(sum);
}

void TExprCase::Paint(int X, int Y)
{
    const long long w = Width();
    // The same outline as the left curly bracket of a bracketed row of this height.
    SetPenAndBrush();
    FillOutline(*FCanvas, BracketOutline(ebFigure, false, X, Y, Height(), WX, WY));

    long long y = Y;
    for (TExprClass *v = FSon; v && v->Next(); v = v->Next()->Next()) {
        TExprClass *c = v->Next();
        y += PairUp(v, c);
        v->Draw(SatInt((long long)X + (long long)kCaseValueIndent * WX), SatInt(y), ehLeft, evCenter);
        // ehRight puts the condition's last column on X + w - 1, the last column of this box.
        c->Draw(SatInt(X + w), SatInt(y), ehRight, evCenter);
        y += PairDown(v, c) + (long long)kCasePairGap * WY;
    }
}

QString TExprCase::Dump()
{
    return QStringLiteral("Case") + DumpGroup(Son());
}

} // namespace qv
