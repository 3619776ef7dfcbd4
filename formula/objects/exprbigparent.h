#pragma once
// A formula object with two owned child chains, the son and the daughter.
// As with the son, a descendant that overrides DaughterFontChanged or DaughterCanvasChanged
// calls them again at the end of its own constructor.

#include "formula/objects/exprparent.h"

namespace qv {

class TExprBigParent : public TExprParent {
public:
    TExprBigParent(TExprClass *ASon, TExprClass *ADaughter);
    ~TExprBigParent() override;

    TExprClass *Daughter() const { return FDaughter; }
    void SetDaughter(TExprClass *value);
    QString Dump() override;

protected:
    void FontChanged() override;
    void CanvasChanged() override;
    virtual void DaughterFontChanged();
    virtual void DaughterCanvasChanged();
    // The son, then the daughter where present.
    QString DumpChildren();

    TExprClass *FDaughter = nullptr;
};

} // namespace qv
