#pragma once
// The nabla, drawn as the glyph Δ turned by 180 degrees in the object's colour and style.
// It measures as Δ.

#include "formula/objects/exprextsymbol.h"

namespace qv {

class TExprNabla : public TExprExtSymbol {
public:
    TExprNabla() : TExprExtSymbol(0x0394) {}
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
};

} // namespace qv
