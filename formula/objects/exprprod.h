#pragma once
// A product: the sign Π, 0.8561 of its height wide.

#include "formula/objects/exprgroupop.h"

namespace qv {

class TExprProd : public TExprGroupOp {
public:
    using TExprGroupOp::TExprGroupOp;
    QString Dump() override;

protected:
    int CalcSymbolWidth() override;
    void DrawLargeSymbol(int X, int Y) override;
    // A top bar across the whole width and two legs set in from its ends, each on a foot.
    void DrawSmallSymbol(int X, int Y) override;
};

} // namespace qv
