/*
 * Places the scripts where the base asks for them. Rise and Drop measure how far the scripts go
 * past the base's top and foot, and the height, mid lines and painting all add them. This keeps
 * the base's own rows unchanged inside the box.
 */
#include "formula/objects/exprindex.h"

#include "formula/objects/optionalchild.h"
#include "formula/objects/exprfuncname.h"

#include <algorithm>

namespace qv {

bool TExprIndex::ArgNeedBrackets()
{
    // Any base that is not a function name, or that is missing, makes the argument ask for
    // brackets.
    return dynamic_cast<TExprFuncName *>(FSon) == nullptr;
}

int TExprIndex::FTType()
{
    return child::FTType(FSon) | ftBeforeFactor;
}

long long TExprIndex::Rise()
{
    TExprClass *sup = Twin2();
    // The superscript's bottom sits on the base's PowerYPos row. A superscript 12 high over
    // PowerYPos 5 rises 7; with PowerYPos 20 the result is clamped to 0.
    return sup ? std::max(0LL, (long long)sup->Height() - child::PowerYPos(FSon)) : 0;
}

long long TExprIndex::Drop()
{
    TExprClass *sub = Twin1();
    // The subscript's top sits on IndexYPos. Example: a base 20 high, IndexYPos 14 and a subscript
    // 10 high give a drop of 10 + 14 - 20 = 4.
    return sub ? std::max(0LL, (long long)sub->Height() + child::IndexYPos(FSon) - child::Height(FSon)) : 0;
}

int TExprIndex::CalcWidth()
{
    long long w = child::Width(FSon);
    if (TExprClass *sub = Twin1())
        w = std::max(w, (long long)child::IndexXPos(FSon) + sub->Width());
    if (TExprClass *sup = Twin2())
        w = std::max(w, (long long)child::PowerXPos(FSon) + sup->Width());
    return SatInt(w);
}

int TExprIndex::CalcHeight()
{
    return SatInt((long long)child::Height(FSon) + Rise() + Drop());
}

int TExprIndex::CalcMidLine(bool Down)
{
    if (Down)
        return SatInt((long long)child::MidLineDn(FSon) - Drop());
    return SatInt((long long)child::MidLineUp(FSon) + Rise());
}

int TExprIndex::CalcCapDY()
{
    // With a superscript present, it is the topmost ink, so its cap offset replaces the base's.
    return Twin2() ? Twin2()->CapDY() : child::CapDY(FSon);
}

void TExprIndex::Paint(int X, int Y)
{
    // The base's top moves down by Rise, leaving room above it for the superscript.
    const long long top = (long long)Y + Rise();
    // The superscript's bottom row lies on the base's PowerYPos row.
    child::Draw(Twin2(), (long long)X + child::PowerXPos(FSon), top + child::PowerYPos(FSon), ehLeft, evBottom);
    child::Draw(FSon, X, top, ehLeft, evTop);
    child::Draw(Twin1(), (long long)X + child::IndexXPos(FSon), top + child::IndexYPos(FSon), ehLeft, evTop);
}

QString TExprIndex::Dump()
{
    return QStringLiteral("Index") + DumpTwins();
}

} // namespace qv
