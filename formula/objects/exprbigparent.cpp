/*
 * Adds a second owned chain to TExprParent and keeps it in step with the parent. SetDaughter (when
 * StoreChain returns true), FontChanged and CanvasChanged forward to the two daughter hooks. By
 * default the hooks pass the parent's font or canvas and its unit sizes down to the daughter.
 */
#include "formula/objects/exprbigparent.h"

#include "formula/objects/exprdump.h"

namespace qv {

TExprBigParent::TExprBigParent(TExprClass *ASon, TExprClass *ADaughter) : TExprParent(ASon)
{
    SetDaughter(ADaughter);
}

TExprBigParent::~TExprBigParent()
{
    // The daughter chain is owned here and freed with its parent.
    FreeRow(FDaughter);
}

void TExprBigParent::SetDaughter(TExprClass *value)
{
    if (StoreChain(FDaughter, value)) {
        DaughterFontChanged();
        DaughterCanvasChanged();
    }
    // Layout is marked stale even when StoreChain returns false.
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

QString TExprBigParent::Dump()
{
    return QStringLiteral("BigParent") + DumpChildren();
}

QString TExprBigParent::DumpChildren()
{
    // The daughter's group is left out entirely when there is none, so a missing daughter adds
    // nothing to the dump.
    return DumpGroup(Son()) + (Daughter() ? DumpGroup(Daughter()) : QString());
}

} // namespace qv
