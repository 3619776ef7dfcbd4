#pragma once
// A contour integral: the sign ∮, an integral sign with a ring around its middle, as wide as one
// integral sign. The large form fills the ring between two circles (even-odd), so the ∫ stays
// visible inside it; the small form draws an unfilled circle over the small ∫.

#include "formula/objects/exprgroupop.h"

namespace qv {

class TExprCirc : public TExprGroupOp {
public:
    using TExprGroupOp::TExprGroupOp;
    QString Dump() override;

protected:
    int CalcSymbolWidth() override;
    void DrawLargeSymbol(int X, int Y) override;
    void DrawSmallSymbol(int X, int Y) override;
};

} // namespace qv
