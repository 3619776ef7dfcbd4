/*
 * Holds two optional twins beside TExprParent's son. Each twin is reparented to this object and
 * drawn on its canvas in ReducedFont of its font, and it stays so through every later font or
 * canvas change. A replaced twin, and both twins at destruction, go to FreeRow.
 */
#include "formula/exprtwinparent.h"

#include "formula/reducedfont.h"

namespace qv {

TExprTwinParent::TExprTwinParent(TExprClass *ASon, TExprClass *FirstTwin, TExprClass *SecondTwin)
    : TExprParent(ASon)
{
    SetTwin(1, FirstTwin);
    SetTwin(2, SecondTwin);
}

TExprTwinParent::~TExprTwinParent()
{
    FreeRow(Twins[0]);
    FreeRow(Twins[1]);
}

void TExprTwinParent::SetTwin(int Index, TExprClass *Value)
{
    // Indices other than 1 and 2 are ignored; twin 1 is stored in Twins[0].
    if (Index != 1 && Index != 2)
        return;
    TExprClass *&twin = Twins[Index - 1];
    // Setting the same non-null twin again changes nothing; setting null again still marks all to
    // change.
    if (Value == twin && Value)
        return;
    FreeRow(twin);
    twin = Value;
    if (Value) {
        Value->SetParent(this);
        Value->SetFont(ReducedFont(FFont));
        Value->SetCanvas(FCanvas);
    }
    ToChange = tcAll;
}

void TExprTwinParent::FontChanged()
{
    TExprParent::FontChanged();
    const TFont reduced = ReducedFont(FFont);
    for (TExprClass *twin : Twins) {
        if (twin)
            twin->SetFont(reduced);
    }
}

void TExprTwinParent::CanvasChanged()
{
    TExprParent::CanvasChanged();
    for (TExprClass *twin : Twins) {
        if (twin)
            twin->SetCanvas(FCanvas);
    }
}

} // namespace qv
