#pragma once
// Working with a child that may be missing. A mandatory child that a caller left out measures as
// 0 and draws nothing, so a half-built object never dereferences an empty chain.

#include "formula/objects/exprclass.h"
#include "formula/objects/reducedfont.h"

namespace qv::child {

inline int Width(TExprClass *c) { return c ? c->Width() : 0; }
inline int Height(TExprClass *c) { return c ? c->Height() : 0; }
inline int MidLineUp(TExprClass *c) { return c ? c->MidLineUp() : 0; }
inline int MidLineDn(TExprClass *c) { return c ? c->MidLineDn() : 0; }
inline int PowerXPos(TExprClass *c) { return c ? c->PowerXPos() : 0; }
inline int PowerYPos(TExprClass *c) { return c ? c->PowerYPos() : 0; }
inline int IndexXPos(TExprClass *c) { return c ? c->IndexXPos() : 0; }
inline int IndexYPos(TExprClass *c) { return c ? c->IndexYPos() : 0; }
inline int CapDY(TExprClass *c) { return c ? c->CapDY() : 0; }
inline int CapDXLeft(TExprClass *c) { return c ? c->CapDXLeft() : 0; }
inline int CapDXRight(TExprClass *c) { return c ? c->CapDXRight() : 0; }
inline int FTType(TExprClass *c) { return c ? c->FTType() : 0; }

inline void Draw(TExprClass *c, long long X, long long Y, TExprHorAlign h, TExprVertAlign v)
{
    if (c)
        c->Draw(SatInt(X), SatInt(Y), h, v);
}

// A part shown at reduced size (a degree, a script, a condition, a subscript after a bar) copies
// its owner's font at 0.7 of the height and takes the canvas through its own property, so it
// computes its own units from the smaller font.
inline void ShowReduced(TExprClass *part, const TFont &ownerFont)
{
    if (part)
        part->SetFont(ReducedFont(ownerFont));
}

inline void SetCanvas(TExprClass *part, TCanvas *canvas)
{
    if (part)
        part->SetCanvas(canvas);
}

} // namespace qv::child
