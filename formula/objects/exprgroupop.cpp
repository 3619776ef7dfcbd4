/*
 * Lays out a big operator: a sign column as wide as the sign or the wider limit, rooms above and
 * below it for the limits, then the operand after (kSignLead + kOperandGap) WX. The sign height is
 * cached and may be borrowed from a nested operator. Paint centres both limits and the sign on one
 * column. It hands the sign to the descendant's large or small drawing according to the sign's
 * half height.
 */
#include "formula/objects/exprgroupop.h"

#include "formula/objects/bigmetrics.h"
#include "formula/objects/optionalchild.h"
#include "formula/objects/exprbracket.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/signshapes.h"

#include <algorithm>

namespace qv {

using namespace metrics;

int TExprGroupOp::SymbolHeight()
{
    // The value is recomputed only while the cache bit is set and a canvas exists. Without a
    // canvas, the stored value is returned, which is 0 before the first computation.
    if ((ToChange & tcOwnCache2) && FCanvas) {
        FSymbolHeight = CalcSymbolHeight();
        ToChange &= ~tcOwnCache2;
    }
    return FSymbolHeight;
}

int TExprGroupOp::SymbolWidth()
{
    if ((ToChange & tcOwnCache1) && FCanvas) {
        FSymbolWidth = CalcSymbolWidth();
        ToChange &= ~tcOwnCache1;
    }
    return FSymbolWidth;
}

TExprGroupOp *TExprGroupOp::SignDonor() const
{
    // Only a row without round or other visible brackets passes on its first big operator, since a
    // bracketed row is sized as a whole. Otherwise the son donates only if it is itself a
    // TExprGroupOp.
    if (auto *row = dynamic_cast<TExprChain *>(FSon); row && !(row->FTType() & (ftRoundPair | ftBrackets))) {
        for (TExprClass *m = row->Son(); m; m = m->Next()) {
            if (auto *op = dynamic_cast<TExprGroupOp *>(m))
                return op;
        }
    }
    return dynamic_cast<TExprGroupOp *>(FSon);
}

int TExprGroupOp::CalcSymbolHeight()
{
    if (TExprGroupOp *donor = SignDonor())
        return donor->SymbolHeight();
    // Example: an operand reaching 10 above and 12 below its mid line gives m = 12. If "A" is 20
    // high, the floor is 10, so 12 is scaled by kSignHeightScale.
    long long m = std::max(-(long long)child::MidLineDn(FSon), (long long)child::MidLineUp(FSon));
    m = std::max(m, (long long)(TextHeightOfA() / 2));
    return Round(kSignHeightScale * m);
}

long double TExprGroupOp::AspectRatio() const
{
    const int x = FCanvas->LogPixelsX();
    const int y = FCanvas->LogPixelsY();
    // A canvas that reports no resolution counts as square pixels rather than dividing by zero.
    return x > 0 && y > 0 ? (long double)x / y : 1.0L;
}

int TExprGroupOp::SignWidth(long double share)
{
    return Round(SymbolHeight() * share * AspectRatio());
}

long long TExprGroupOp::Room(bool upper)
{
    TExprClass *limit = upper ? Twin2() : Twin1();
    const long long own = limit ? limit->Height() : (long long)kMissingLimitRoom * WY;
    auto *inner = dynamic_cast<TExprGroupOp *>(FSon);
    TExprClass *innerLimit = inner ? (upper ? inner->Twin2() : inner->Twin1()) : nullptr;
    // Taking the nested operator's higher limit gives both operators equal rooms, so their signs'
    // centres fall on one row.
    return std::max(own, innerLimit ? (long long)innerLimit->Height() : 0LL);
}

long long TExprGroupOp::ColumnWidth()
{
    return std::max({child::Width(Twin1()), child::Width(Twin2()), SymbolWidth()});
}

int TExprGroupOp::CalcWidth()
{
    return SatInt(ColumnWidth() + child::Width(FSon) + (long long)(kSignLead + kOperandGap) * WX);
}

int TExprGroupOp::CalcHeight()
{
    return SatInt(Room(false) + SymbolHeight() + Room(true));
}

int TExprGroupOp::CalcMidLine(bool Down)
{
    const long long h = SymbolHeight();
    // Example: an upper room of 10, a lower room of 6 and h = 30 give up 25 and down -(6 + 14) =
    // -20. Then 25 + 20 + 1 = 46, which is the height 10 + 30 + 6.
    return Down ? SatInt(-(Room(false) + (h - 1) / 2)) : SatInt(Room(true) + h / 2);
}

void TExprGroupOp::Paint(int X, int Y)
{
    const long long lw = ColumnWidth();
    const long long xc = (long long)X + lw / 2 + (long long)kSignLead * WX;
    const long long yc = (long long)Y + MidLineUp();
    const long long hh = SymbolHeight() / 2;
    child::Draw(Twin2(), xc, yc - hh, ehCenter, evBottom);
    child::Draw(Twin1(), xc, yc + hh, ehCenter, evTop);
    // Half heights above kLargeSignHalfHeight use the outline drawing, and smaller ones use the
    // stroke drawing.
    if (hh > kLargeSignHalfHeight)
        DrawLargeSymbol(SatInt(xc), SatInt(yc));
    else
        DrawSmallSymbol(SatInt(xc), SatInt(yc));
    // The operand is drawn with its mid line (evCenter) on the sign's centre row yc.
    child::Draw(FSon, (long long)X + lw + (long long)(kSignLead + kOperandGap) * WX, yc, ehLeft, evCenter);
}

void TExprGroupOp::FillSignOutline(std::span<const outlines::OutlinePoint> outline, int xc, int yc, int dx)
{
    SetPenAndBrush();
    FillOutline(*FCanvas, PlaceOutline(outline, xc, yc, SymbolHeight(), AspectRatio(), dx));
}

} // namespace qv
