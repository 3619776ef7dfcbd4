#pragma once
// A value at a point: the expression (the son), a vertical bar WX wide over the whole height, and
// after it the subscript (the daughter) at 0.7 of the font height. A subscript taller than the
// expression pushes the expression down. The subscript's bottom row is drawn one row below the
// box, as it has always been drawn.

#include "formula/objects/exprbigparent.h"

namespace qv {

class TExprAtValue : public TExprBigParent {
public:
    TExprAtValue(TExprClass *ASon, TExprClass *ADaughter);

    // Only the expression's "may follow a factor" flag; nothing may follow without a sign.
    int FTType() override;
    QString Dump() override;

protected:
    void DaughterFontChanged() override;
    void DaughterCanvasChanged() override;
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

private:
    // Rows the expression moves down under a taller subscript.
    long long Lift();
};

} // namespace qv
