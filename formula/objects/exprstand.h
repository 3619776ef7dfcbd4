#pragma once
// A column: the members of the son chain stand one under the other, touching, each aligned left,
// centred or right in the column's width. A right-aligned member ends on the column one past
// the box (its last column at X + Width), as the layout has always placed it.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprStand : public TExprParent {
public:
    TExprStand(TExprClass *ASon, TExprHorAlign Align) : TExprParent(ASon), Alg(Align) {}

    QString Dump() override;

    TExprHorAlign Alg;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
};

} // namespace qv
