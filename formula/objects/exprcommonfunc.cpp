/*
 * Lays out a function application as the head, a gap of kFuncGap WX, then the argument. Both
 * children are drawn so that their mid lines meet on the object's mid line. The box reaches up to
 * the higher of the two upper mid lines and down to the lower of the two lower ones.
 */
#include "formula/objects/exprcommonfunc.h"

#include "formula/objects/optionalchild.h"
#include "formula/objects/layoutmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

bool TExprCommonFunc::ArgumentNeedBrackets()
{
    return FSon ? FSon->ArgNeedBrackets() : true;
}

int TExprCommonFunc::FTType()
{
    return (child::FTType(FDaughter) & ftBrackets) ? ftAfterFactor | ftBeforeFactor : ftAfterFactor;
}

int TExprCommonFunc::CalcWidth()
{
    return SatInt((long long)child::Width(FSon) + (long long)kFuncGap * WX + child::Width(FDaughter));
}

int TExprCommonFunc::CalcMidLine(bool Down)
{
    if (Down)
        return std::min(child::MidLineDn(FSon), child::MidLineDn(FDaughter));
    return std::max(child::MidLineUp(FSon), child::MidLineUp(FDaughter));
}

int TExprCommonFunc::CalcHeight()
{
    // The height spans both mid lines, ends included: MidLineUp 8 and MidLineDn -7 give 8 - (-7) +
    // 1 = 16.
    return SatInt((long long)MidLineUp() - MidLineDn() + 1);
}

void TExprCommonFunc::Paint(int X, int Y)
{
    // M is the shared mid-line row; each child's top is M less its own MidLineUp, so children of
    // unequal height still line up on it.
    const long long M = (long long)Y + MidLineUp();
    child::Draw(FSon, X, M - child::MidLineUp(FSon), ehLeft, evTop);
    child::Draw(FDaughter, (long long)X + child::Width(FSon) + (long long)kFuncGap * WX,
                M - child::MidLineUp(FDaughter), ehLeft, evTop);
}

QString TExprCommonFunc::Dump()
{
    return QStringLiteral("CommonFunc") + DumpChildren();
}

} // namespace qv
