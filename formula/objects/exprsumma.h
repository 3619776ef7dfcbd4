#pragma once
// A summation: the sign Σ, 0.739 of its height wide.

#include "formula/objects/exprgroupop.h"

namespace qv {

class TExprSumma : public TExprGroupOp {
public:
    using TExprGroupOp::TExprGroupOp;
    QString Dump() override;

protected:
    int CalcSymbolWidth() override;
    void DrawLargeSymbol(int X, int Y) override;
    // A top bar with a serif hanging at its right end, a diagonal down to the centre and back,
    // and a bottom bar with a serif rising at its right end.
    void DrawSmallSymbol(int X, int Y) override;
};

} // namespace qv
