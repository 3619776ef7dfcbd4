/*
 * Lays out a value at a point as expression, bar and reduced subscript side by side, with the
 * height of the taller part. Lift is how far a taller subscript pushes the expression down. Both
 * CalcMidLine and Paint use it, so the measured mid line matches the drawing. The constructor
 * calls the daughter hooks again because during the base constructor only the base versions were
 * dispatched.
 */
#include "formula/objects/expratvalue.h"

#include "formula/objects/optionalchild.h"
#include "formula/objects/layoutmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

TExprAtValue::TExprAtValue(TExprClass *ASon, TExprClass *ADaughter) : TExprBigParent(ASon, ADaughter)
{
    // The base constructor passed the subscript the full-size font.
    DaughterFontChanged();
    DaughterCanvasChanged();
}

void TExprAtValue::DaughterFontChanged()
{
    child::ShowReduced(FDaughter, FFont);
}

void TExprAtValue::DaughterCanvasChanged()
{
    child::SetCanvas(FDaughter, FCanvas);
}

int TExprAtValue::FTType()
{
    return child::FTType(FSon) & ftAfterFactor;
}

long long TExprAtValue::Lift()
{
    // A subscript 30 rows high over a 20-row expression gives a lift of 10; a shorter subscript
    // gives 0.
    return std::max(0LL, (long long)child::Height(FDaughter) - child::Height(FSon));
}

int TExprAtValue::CalcWidth()
{
    return SatInt((long long)child::Width(FSon) + (long long)kAtValueGap * WX + child::Width(FDaughter));
}

int TExprAtValue::CalcHeight()
{
    return std::max(child::Height(FSon), child::Height(FDaughter));
}

int TExprAtValue::CalcMidLine(bool Down)
{
    if (Down)
        return child::MidLineDn(FSon);
    return SatInt((long long)child::MidLineUp(FSon) + Lift());
}

void TExprAtValue::Paint(int X, int Y)
{
    const long long H = std::max(child::Height(FSon), child::Height(FDaughter));
    child::Draw(FSon, X, (long long)Y + Lift(), ehLeft, evTop);
    const long long x1 = (long long)X + child::Width(FSon);
    SetPenAndBrush();
    FCanvas->Rectangle(SatInt(x1), Y, SatInt(x1 + (long long)kAtValueBarWidth * WX), SatInt(Y + H));
    child::Draw(FDaughter, x1 + (long long)kAtValueGap * WX, Y + H, ehLeft, evBottom);
}

QString TExprAtValue::Dump()
{
    return QStringLiteral("AtValue") + DumpChildren();
}

} // namespace qv
