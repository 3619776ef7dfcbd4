/*
 * Owns two optional reduced-size rows beside the son. SetTwin stores a row through StoreChain and,
 * when that succeeds, gives it the reduced font and the canvas. FontChanged and CanvasChanged pass
 * later changes down to both twins after the son, and the destructor frees both rows.
 */
#include "formula/objects/exprtwinparent.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/optionalchild.h"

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
    if (Index != 1 && Index != 2)
        return;
    // Writing the twin already held keeps it; it only takes the font and canvas again.
    if (StoreChain(Twins[Index - 1], Value)) {
        child::ShowReduced(Value, FFont);
        child::SetCanvas(Value, FCanvas);
    }
    // Every in-range write, even of the twin already held, marks all measurements for
    // recomputation.
    ToChange = tcAll;
}

void TExprTwinParent::FontChanged()
{
    TExprParent::FontChanged();
    // The reduced font is taken from this object's font, so the twins follow their owner's size.
    for (TExprClass *twin : Twins)
        child::ShowReduced(twin, FFont);
}

void TExprTwinParent::CanvasChanged()
{
    TExprParent::CanvasChanged();
    for (TExprClass *twin : Twins)
        child::SetCanvas(twin, FCanvas);
}

QString TExprTwinParent::Dump()
{
    return QStringLiteral("TwinParent") + DumpTwins();
}

QString TExprTwinParent::DumpTwins()
{
    QString s = DumpGroup(Son());
    if (Twin1())
        s += u'_' + DumpGroup(Twin1());
    if (Twin2())
        s += u'^' + DumpGroup(Twin2());
    return s;
}

} // namespace qv
