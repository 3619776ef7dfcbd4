#pragma once
// A function application: a head (the son: a name, "lim" with its condition, an indexed name, a
// symbol) and, 3 WX after it, an argument (the daughter, as a rule a TExprArgument), both on the
// object's mid line. The head decides whether the argument needs visible brackets.

#include "formula/objects/exprbigparent.h"

namespace qv {

class TExprCommonFunc : public TExprBigParent {
public:
    TExprCommonFunc(TExprClass *ASon, TExprClass *ADaughter) : TExprBigParent(ASon, ADaughter) {}

    // The head's answer; a missing head asks for brackets.
    bool ArgumentNeedBrackets();
    // A factor may always come first; one may follow only when the argument shows its brackets.
    int FTType() override;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
};

} // namespace qv
