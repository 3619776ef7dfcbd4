#pragma once
// A row enclosed in brackets that grow with it: round, square, curly or bars, chosen for each
// side (a system of equations has a curly brace on the left only). The row is always laid out WY
// below the top of the box and WY above its bottom, whether or not the brackets show; a box with
// a curly brace keeps its height less WY even, so the brace's tip lands on a whole middle row.
//
// Descendants decide whether the brackets are needed at all (BracketsVisible): a function
// argument only when its head or its content asks for them, a base of a power only when it has
// more than one member.

#include "formula/objects/exprbracket.h"
#include "formula/objects/exprchain.h"

namespace qv {

class TExprBracketed : public TExprChain {
public:
    TExprBracketed(TExprClass *ASon, TExprBracket LeftBracket, TExprBracket RightBracket);

    // Whether the brackets are drawn and take room across the row.
    virtual bool BracketsVisible();
    // Drops both brackets (the row stays padded by WY above and below).
    void RemoveBrackets();
    TExprBracket LeftBracket() const { return Left; }
    TExprBracket RightBracket() const { return Right; }

    // Visible brackets on both sides set bit 16, and bit 8 too when both are round: the builder
    // removes such a removable pair around the parts of a fraction.
    int FTType() override;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcCapDY() override;
    void CalcCapDX(int &DXLeft, int &DXRight) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

    // The name, the bracket kinds while they show, then the row inside.
    QString DumpBracketed(const QString &name);

    TExprBracket Left;
    TExprBracket Right;

private:
    // Visible and at least one side has a bracket.
    bool Shown();
    // Visible with a curly brace on either side: the parity rules apply.
    bool VisibleFigure();
    int CellWidth(TExprBracket kind);
};

} // namespace qv
