#pragma once
// A case distinction: a drawn left curly brace, then pairs of a value (left-aligned) and its
// condition (right-aligned) on a shared mid line, pairs 2 WY apart. The members of the son chain
// alternate value, condition, value, condition...
// A trailing value without a condition widens the values column and adds a pair gap to the
// height but is not shown. The height is always odd, so the brace's tip sits on the exact
// centre row.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprCase : public TExprParent {
public:
    using TExprParent::TExprParent;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
};

} // namespace qv
