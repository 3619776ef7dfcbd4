#include "formula/objects/exprroot.h"

#include "formula/objects/optionalchild.h"
#include "formula/objects/layoutmetrics.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace metrics;

TExprRoot::TExprRoot(TExprClass *ASon, TExprClass *ADaughter) : TExprBigParent(ASon, ADaughter)
{
    // The base constructor passed the degree the full-size font.
    DaughterFontChanged();
    DaughterCanvasChanged();
}

void TExprRoot::DaughterFontChanged()
{
    child::ShowReduced(FDaughter, FFont);
}

void TExprRoot::DaughterCanvasChanged()
{
    child::SetCanvas(FDaughter, FCanvas);
}

long long TExprRoot::Rise()
{
    return Round(((long double)child::Height(FSon) + WY) / 2);
}

long long TExprRoot::DegreeShiftX()
{
    return FDaughter ? std::max(0LL, (long long)FDaughter->Width() - (long long)kRootDegreeRoomX * WX) : 0;
}

long long TExprRoot::DegreeShiftY()
{
    return FDaughter ? std::max(0LL, (long long)FDaughter->Height() - (long long)kRootDegreeRoomY * WY) : 0;
}

int TExprRoot::CalcWidth()
{
    return SatInt((long long)child::Width(FSon) + (long long)kRootExtraWidth * WX + Rise() + DegreeShiftX());
}

int TExprRoot::CalcHeight()
{
    return SatInt((long long)child::Height(FSon) + (long long)kRootExtraHeight * WY + DegreeShiftY());
}

int TExprRoot::CalcMidLine(bool Down)
{
    if (Down)
        return child::MidLineDn(FSon);
    // The same as radicand MidLineUp + 3 WY + dy.
    return SatInt((long long)child::MidLineUp(FSon) + (long long)kRootExtraHeight * WY + DegreeShiftY());
}

QVector<QPoint> TExprRoot::Sign(long long X, long long Y)
{
    const long long SW = child::Width(FSon);
    const long long SH = child::Height(FSon);
    const long long wx = WX;
    const long long wy = WY;
    const long long R = X + SW + kRootExtraWidth * wx + Rise();
    const long long stemFoot = Y + Round((long double)SH + 3 * wy - 3 * std::sqrt(3.0L) * wy);
    const long long barLeft = R - 3 * wx - SW - 1;
    const long long pts[12][2] = {
        {X + wx, Y + 6 * wy},                    // entry tick, top edge
        {X + 6 * wx - 1, Y + 6 * wy},            // right edge of the descending stem
        {X + 6 * wx - 1, stemFoot},
        {barLeft - wx / 2, Y + wy},              // upper edge of the rising stroke
        {R - wx - 1, Y + wy},                    // top bar and the hook at its right end
        {R - wx - 1, Y + 4 * wy - 1},
        {R - 2 * wx, Y + 4 * wy - 1},
        {R - 2 * wx, Y + 2 * wy - 1},
        {barLeft, Y + 2 * wy - 1},               // bottom edge of the bar, lower edge of the stroke
        {X + 4 * wx, Y + SH + 3 * wy},           // the foot, one row below the box
        {X + 4 * wx, Y + 7 * wy - 1},            // left edge of the stem, entry tick's bottom edge
        {X + wx, Y + 7 * wy - 1},
    };
    QVector<QPoint> sign;
    sign.reserve(12);
    for (const auto &p : pts)
        sign.push_back(QPoint(SatInt(p[0]), SatInt(p[1])));
    return sign;
}

void TExprRoot::Paint(int X, int Y)
{
    const QVector<QPoint> sign = Sign((long long)X + DegreeShiftX(), (long long)Y + DegreeShiftY());
    // The degree's bottom-right pixel sits WY above the end of the entry tick.
    child::Draw(FDaughter, sign[1].x(), (long long)sign[1].y() - WY, ehRight, evBottom);
    child::Draw(FSon, sign[8].x(), (long long)sign[8].y() + WY, ehLeft, evTop);
    SetPenAndBrush();
    FCanvas->Polygon(sign);
}

QString TExprRoot::Dump()
{
    return QStringLiteral("Root") + DumpChildren();
}

} // namespace qv
