#include "formula/objects/exprratio.h"

#include "formula/objects/optionalchild.h"
#include "formula/objects/layoutmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

int TExprRatio::CalcWidth()
{
    return SatInt((long long)std::max(child::Width(FSon), child::Width(FDaughter)) + (long long)kRatioExtraWidth * WX);
}

int TExprRatio::CalcHeight()
{
    return SatInt((long long)child::Height(FSon) + (long long)kRatioExtraHeight * WY + child::Height(FDaughter));
}

int TExprRatio::CalcMidLine(bool Down)
{
    if (Down)
        return SatInt(-((long long)child::Height(FDaughter) + PartOffset()));
    return SatInt((long long)child::Height(FSon) + PartOffset());
}

void TExprRatio::Paint(int X, int Y)
{
    const long long M = (long long)Y + MidLineUp();
    const long long c = (long long)X + Width() / 2;
    child::Draw(FSon, c, M - PartOffset(), ehCenter, evBottom);
    child::Draw(FDaughter, c, M + PartOffset(), ehCenter, evTop);
    // The bar covers columns 3 WX to Width - 3 WX and exactly WY rows, WY / 2 (truncated) of them above the
    // mid line row (the rectangle leaves out its right column and bottom row).
    SetPenAndBrush();
    const long long inset = (long long)kRatioBarInset * WX;
    FCanvas->Rectangle(SatInt(X + inset), SatInt(M - WY / 2), SatInt((long long)X + Width() - inset + 1),
                       SatInt(M + WY / 2 + WY % 2));
}

QString TExprRatio::Dump()
{
    return QStringLiteral("Ratio") + DumpChildren();
}

} // namespace qv
