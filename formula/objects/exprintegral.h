#pragma once
// An integral of K signs side by side, one WX apart (a double integral has K = 2). K of 0 or
// less is the form ∫ ∫ … ∫ of an integral of unstated multiplicity. The multiplicity comes
// from formula text and is held to at most kMaxIntegralSigns when the integral is built.

#include "formula/objects/exprgroupop.h"

namespace qv {

class TExprIntegral : public TExprGroupOp {
public:
    TExprIntegral(TExprClass *ASon, TExprClass *FirstTwin, TExprClass *SecondTwin, int Mult);

    int K;

    // One integral sign H high in the box whose top-left pixel is (X, Y): from its outline, or
    // from two balls and a pointed stem.
    void DrawLargeIntegral(int H, int X, int Y);
    void DrawSmallIntegral(int H, int X, int Y);
    QString Dump() override;

protected:
    int CalcSymbolWidth() override;
    void DrawLargeSymbol(int X, int Y) override;
    void DrawSmallSymbol(int X, int Y) override;

private:
    // The width of one sign in the row, and of the ellipsis in the operator's own font.
    int SignStep();
    int EllipsisWidth();
    void DrawSigns(int X, int Y, bool large);
};

} // namespace qv
