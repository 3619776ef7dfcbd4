#pragma once
// An object with a son and two reduced-size parts, the twins: Twin1 below (a subscript, a lower
// limit), Twin2 above (a superscript, an upper limit); either may be missing. Twins are shown at
// 0.7 of the owner's font height and compute their own units from that font.
// Writing a twin frees the one it replaces; writing the twin already held keeps it.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprTwinParent : public TExprParent {
public:
    TExprTwinParent(TExprClass *ASon, TExprClass *FirstTwin, TExprClass *SecondTwin);
    ~TExprTwinParent() override;

    TExprClass *Twin1() const { return Twins[0]; }
    TExprClass *Twin2() const { return Twins[1]; }
    void SetTwin2(TExprClass *value) { SetTwin(2, value); }
    // Index 1 or 2; any other index is ignored.
    void SetTwin(int Index, TExprClass *Value);
    QString Dump() override;

protected:
    void FontChanged() override;
    void CanvasChanged() override;
    // The son, then "_" and the first twin and "^" and the second, each where present.
    QString DumpTwins();

    TExprClass *Twins[2] = {nullptr, nullptr};
};

} // namespace qv
