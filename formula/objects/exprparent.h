#pragma once
// A formula object with one owned child chain, the son.
// Writing Son frees the old chain and gives the new one this object as parent, its font and
// units and its canvas; the object becomes stale. A descendant that overrides SonFontChanged or
// SonCanvasChanged calls them again at the end of its own constructor: the constructor here can
// only reach its own versions.

#include "formula/objects/exprclass.h"

namespace qv {

class TExprParent : public TExprClass {
public:
    explicit TExprParent(TExprClass *ASon = nullptr);
    ~TExprParent() override;

    TExprClass *Son() const { return FSon; }
    void SetSon(TExprClass *value);
    // Detaches and returns the son chain, unfreed; the object becomes stale.
    TExprClass *CutOffSon();
    QString Dump() override;

protected:
    void FontChanged() override;
    void CanvasChanged() override;
    virtual void SonFontChanged();
    virtual void SonCanvasChanged();
    // Frees the chain held in `slot` (unless it is `value`), stores `value` and makes this
    // object the parent of its whole row; true when a chain was stored.
    bool StoreChain(TExprClass *&slot, TExprClass *value);

    TExprClass *FSon = nullptr;
};

} // namespace qv
