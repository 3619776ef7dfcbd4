#pragma once
// A stacked fraction: the son (numerator) over the daughter (denominator), a bar WY thick on the
// mid line between them, each part centred. With an even WY the lower part of the mid line
// reaches one row past the box (MidLineUp - MidLineDn + 1 is Height + 1) and the denominator
// fills the box's last row; a row of fractions lays out by the mid line, so this is kept.

#include "formula/objects/exprbigparent.h"

namespace qv {

class TExprRatio : public TExprBigParent {
public:
    TExprRatio(TExprClass *ASon, TExprClass *ADaughter) : TExprBigParent(ASon, ADaughter) {}
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

private:
    // Rows between the mid line and the nearer edge of each part.
    long long PartOffset() const { return (long long)WY + WY / 2; }
};

} // namespace qv
