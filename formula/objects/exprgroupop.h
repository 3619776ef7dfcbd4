#pragma once
// A big operator: a drawn sign (Σ, Π, ∮ or a row of ∫) with an optional lower limit (Twin1)
// under it, an optional upper limit (Twin2) over it, and its operand (the son) to its right on
// the sign's centre row.
//
// The sign grows with the operand: 2.25 times the larger half of the operand around its mid
// line, at least 2.25 times half a capital letter. An operand that is itself a big operator, or
// a row without visible brackets that contains one, lends the sign its height instead, so nested
// sums have signs of one size; a directly nested operator also lends its limits' rooms, so both
// signs stand on one line. Signs more than 55 pixels high are drawn from Bézier outlines, smaller
// ones from a few strokes.
//
// Descendants give the sign's width and draw it centred on a point.

#include "formula/objects/exprtwinparent.h"
#include "formula/objects/signoutlines.h"

namespace qv {

class TExprGroupOp : public TExprTwinParent {
public:
    TExprGroupOp(TExprClass *ASon, TExprClass *FirstTwin, TExprClass *SecondTwin)
        : TExprTwinParent(ASon, FirstTwin, SecondTwin)
    {
    }

    // Cached sign height and width (descendants' bits tcOwnCache2 and tcOwnCache1).
    int SymbolHeight();
    int SymbolWidth();

protected:
    virtual int CalcSymbolWidth() = 0;
    // Draw the sign centred on the point (X, Y).
    virtual void DrawLargeSymbol(int X, int Y) = 0;
    virtual void DrawSmallSymbol(int X, int Y) = 0;

    int CalcSymbolHeight();
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

    // The canvas's horizontal over vertical resolution.
    long double AspectRatio() const;
    // A sign width as a share of the sign height.
    int SignWidth(long double share);
    // An outline table drawn as the sign centred on (xc, yc), shifted dx ten-thousandths of the
    // sign height across, outlined and filled in the effective colour.
    void FillSignOutline(std::span<const outlines::OutlinePoint> outline, int xc, int yc, int dx = 0);

private:
    // The first big operator that lends this one its sign height, if any.
    TExprGroupOp *SignDonor() const;
    // Rows above (upper) or below the sign: the limit's height, or 2 WY without one, and at least
    // the limit of a directly nested operator on that side.
    long long Room(bool upper);
    // The width of the sign column: the sign or the wider limit.
    long long ColumnWidth();

    int FSymbolHeight = 0;
    int FSymbolWidth = 0;
};

} // namespace qv
