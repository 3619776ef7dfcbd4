/*
 * Owns one son chain and frees it on destruction. StoreChain replaces the chain and makes this
 * object the parent of the new one. SetSon then passes this object's font, units and canvas down,
 * but only when a chain was stored. Every change to the son marks the whole object stale with
 * tcAll.
 */
#include "formula/objects/exprparent.h"

#include "formula/objects/exprdump.h"
namespace qv {

TExprParent::TExprParent(TExprClass *ASon)
{
    SetSon(ASon);
}

TExprParent::~TExprParent()
{
    FreeRow(FSon);
}

bool TExprParent::StoreChain(TExprClass *&slot, TExprClass *value)
{
    // Storing the chain already held does not free it, but its parent is still set again.
    if (value != slot) {
        FreeRow(slot);
        slot = value;
    }
    if (value)
        value->SetParent(this);
    return value != nullptr;
}

void TExprParent::SetSon(TExprClass *value)
{
    if (StoreChain(FSon, value)) {
        SonFontChanged();
        SonCanvasChanged();
    }
    // Even clearing the son to null marks everything stale.
    ToChange = tcAll;
}

TExprClass *TExprParent::CutOffSon()
{
    TExprClass *son = FSon;
    // The caller now owns the returned chain. The destructor will not free it.
    FSon = nullptr;
    ToChange = tcAll;
    return son;
}

void TExprParent::FontChanged()
{
    TExprClass::FontChanged();
    SonFontChanged();
}

void TExprParent::CanvasChanged()
{
    TExprClass::CanvasChanged();
    SonCanvasChanged();
}

void TExprParent::SonFontChanged()
{
    // The son receives the font together with WX, WY, RWX and RWY.
    if (FSon)
        FSon->AssignFont(FFont, WX, WY, RWX, RWY);
}

void TExprParent::SonCanvasChanged()
{
    if (FSon)
        FSon->AssignCanvas(FCanvas, WX, WY, RWX, RWY);
}

QString TExprParent::Dump()
{
    return QStringLiteral("Parent") + DumpGroup(Son());
}

} // namespace qv
