#pragma once
// A row of objects laid out left to right on a common mid line; the son chain is the row.
// Members touch; spacing is itself a member of the row.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprChain : public TExprParent {
public:
    explicit TExprChain(TExprClass *ASon) : TExprParent(ASon) {}

    int FTType() override;
    QString Dump() override;

protected:
    // Up: rows from the top through the mid line row; Down: rows below it.
    void CalcExtents(int &Up, int &Down);
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
    int CalcCapDY() override;
    void CalcCapDX(int &DXLeft, int &DXRight) override;
};

} // namespace qv
