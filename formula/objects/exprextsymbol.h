#pragma once
// One glyph given by its UTF-16 code: Greek letters, infinity, the ellipsis, the partial sign and
// any code of the "SYMBOL" function. A code the font lacks shows the font's missing-glyph box.
// The box is the font's cell, lengthened downwards where the glyph's ink goes below it.

#include "formula/objects/exprclass.h"

#include <QString>

namespace qv {

class TExprExtSymbol : public TExprClass {
public:
    explicit TExprExtSymbol(char16_t SymbolCode) : Symbol(SymbolCode) {}

    char16_t Symbol;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
    int CalcPowerXPos() override;
    int CalcCapDY() override;
    void CalcCapDX(int &DXLeft, int &DXRight) override;

    QString SymbolText() const { return QString(QChar(Symbol)); }
    // The font's cell height, and the rows of the glyph's ink below the cell (a font may draw a
    // tall sign such as the integral past its cell's foot).
    int CellHeight();
    int InkBelowCell();
};

} // namespace qv
