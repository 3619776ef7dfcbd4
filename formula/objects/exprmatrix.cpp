/*
 * Lays out a matrix of equal cells from the son chain, filled row by row. One pass over the whole
 * chain finds the widest member and the largest reach above and below any member's mid line. The
 * result is cached as FCX and FCY and is recomputed only while tcOwnCache1 is set and a canvas
 * exists. Width, height and painting all read the cell size through CellWidth and CellHeight, so
 * they agree.
 */
#include "formula/objects/exprmatrix.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/bigmetrics.h"

#include <algorithm>

namespace qv {

using namespace metrics;

TExprMatrix::TExprMatrix(TExprClass *ASon, int HorSize, int VertSize)
    : TExprParent(ASon), HS(std::clamp(HorSize, 0, kMaxMatrixSide)), VS(std::clamp(VertSize, 0, kMaxMatrixSide))
{
}

// Up counts the mid line row itself and down counts the rows under it. A member 10 high with
// MidLineUp 4 gives up 5 and down 5; one 6 high with MidLineUp 1 gives up 2 and down 4; together
// CY is 5 + 5 = 10. An empty chain gives 0 by 0.
void TExprMatrix::CalcCellSize(int &CX, int &CY)
{
    int w = 0;
    long long up = 0;
    long long down = 0;
    for (TExprClass *m = FSon; m; m = m->Next()) {
        w = std::max(w, m->Width());
        const long long mid = m->MidLineUp();
        up = std::max(up, mid + 1);
        down = std::max(down, (long long)m->Height() - mid - 1);
    }
    CX = w;
    CY = SatInt(up + down);
}

void TExprMatrix::UpdateCellSize()
{
    // Without a canvas the old cached size is kept, which starts as 0 by 0.
    if ((ToChange & tcOwnCache1) && FCanvas) {
        CalcCellSize(FCX, FCY);
        ToChange &= ~tcOwnCache1;
    }
}

int TExprMatrix::CellWidth()
{
    UpdateCellSize();
    return FCX;
}

int TExprMatrix::CellHeight()
{
    UpdateCellSize();
    return FCY;
}

int TExprMatrix::CalcWidth()
{
    if (HS == 0)
        return 0;
    // HS columns have HS - 1 gaps and two outer margins. With HS = 3 that is 3 cells, 2 gaps and 2
    // margins.
    return SatInt((long long)CellWidth() * HS + ((long long)kMatrixColumnGap * (HS - 1) + 2LL * kMatrixMargin) * WX);
}

int TExprMatrix::CalcHeight()
{
    // Rows have no gap between them, so VS = 0 gives 0.
    return SatInt((long long)CellHeight() * VS);
}

void TExprMatrix::Paint(int X, int Y)
{
    const long long cx = CellWidth();
    const long long cy = CellHeight();
    TExprClass *m = FSon;
    long long y = (long long)Y + cy / 2;
    // Drawing stops when the chain runs out, so cells after the last member stay blank.
    for (int row = 0; row < VS && m; ++row) {
        long long x = (long long)X + (long long)kMatrixMargin * WX + cx / 2;
        for (int col = 0; col < HS && m; ++col) {
            m->Draw(SatInt(x), SatInt(y), ehCenter, evCenter);
            m = m->Next();
            x += (long long)kMatrixColumnGap * WX + cx;
        }
        y += cy;
    }
}

QString TExprMatrix::Dump()
{
    return QStringLiteral("Matrix[%1x%2]").arg(HS).arg(VS) + DumpGroup(Son());
}

} // namespace qv
