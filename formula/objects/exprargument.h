#pragma once
// A function's argument: round brackets that show only when needed. They show when the formula
// text forced them, when the function's head asks for them (an indexed variable as a head does,
// a function name does not), or when the argument is split by a comma or a plus or minus sign.
// The answer is found afresh at every measurement: it depends on the parent, which is known only
// once the argument is attached to its function.

#include "formula/objects/exprbracketed.h"

namespace qv {

class TExprArgument : public TExprBracketed {
public:
    explicit TExprArgument(TExprClass *ASon) : TExprBracketed(ASon, ebRound, ebRound) {}

    bool BracketsVisible() override;
    // The formula text put brackets around the argument: they always show.
    void SetBrackets();
    QString Dump() override;

protected:
    bool ForcedBrackets = false;
};

} // namespace qv
