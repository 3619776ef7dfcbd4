/*
 * Keeps a second child, the daughter, beside TExprParent's son. The daughter is reparented to this
 * object and gets its font, canvas and WX, WY, RWX, RWY units, and it follows each later font or
 * canvas change. A replaced daughter, and the daughter at destruction, go to FreeRow.
 */
#include "formula/exprbigparent.h"

namespace qv {

TExprBigParent::TExprBigParent(TExprClass *ASon, TExprClass *ADaughter) : TExprParent(ASon)
{
    SetDaughter(ADaughter);
}

TExprBigParent::~TExprBigParent()
{
    FreeRow(FDaughter);
}

void TExprBigParent::SetDaughter(TExprClass *value)
{
    if (value != FDaughter) {
        FreeRow(FDaughter);
        FDaughter = value;
    }
    // This also runs when the same daughter is set again, so it is restyled; a null daughter only
    // marks everything to change.
    if (value) {
        value->SetParent(this);
        DaughterFontChanged();
        DaughterCanvasChanged();
    }
    ToChange = tcAll;
}

void TExprBigParent::FontChanged()
{
    TExprParent::FontChanged();
    DaughterFontChanged();
}

void TExprBigParent::CanvasChanged()
{
    TExprParent::CanvasChanged();
    DaughterCanvasChanged();
}

void TExprBigParent::DaughterFontChanged()
{
    if (FDaughter)
        FDaughter->AssignFont(FFont, WX, WY, RWX, RWY);
}

void TExprBigParent::DaughterCanvasChanged()
{
    if (FDaughter)
        FDaughter->AssignCanvas(FCanvas, WX, WY, RWX, RWY);
}

} // namespace qv
