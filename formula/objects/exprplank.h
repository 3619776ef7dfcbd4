#pragma once
// The reduced Planck constant, the glyph U+0127; its accents sit like a capital's.

#include "formula/objects/exprextsymbol.h"

namespace qv {

class TExprPlank : public TExprExtSymbol {
public:
    TExprPlank() : TExprExtSymbol(0x0127) {}
    QString Dump() override;

protected:
    int CalcCapDY() override;
    void CalcCapDX(int &DXLeft, int &DXRight) override;
};

} // namespace qv
