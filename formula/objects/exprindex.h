#pragma once
// A base (the son) with a subscript (Twin1) and a superscript (Twin2) at the places the base
// gives for them (IndexXPos/IndexYPos, PowerXPos/PowerYPos). The box grows by how far the scripts
// rise above and hang below the base; a script added to a whole index goes after its full width.

#include "formula/objects/exprtwinparent.h"

namespace qv {

class TExprIndex : public TExprTwinParent {
public:
    using TExprTwinParent::TExprTwinParent;

    // A function name with a subscript (the base of a logarithm) takes its argument without
    // brackets; any other indexed head asks for them.
    bool ArgNeedBrackets() override;
    // The base's flags, and a factor may always follow.
    int FTType() override;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
    int CalcCapDY() override;

private:
    // Rows the superscript rises above the base, and the subscript hangs below it.
    long long Rise();
    long long Drop();
};

} // namespace qv
