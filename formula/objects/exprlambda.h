#pragma once
// The barred lambda: the glyph λ with a horizontal bar drawn through its upper part.

#include "formula/objects/exprextsymbol.h"

namespace qv {

class TExprLambda : public TExprExtSymbol {
public:
    TExprLambda() : TExprExtSymbol(0x03BB) {}
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
};

} // namespace qv
