/*
 * Builds a fixed set of sample formula trees, each from its own builder function, and lists them
 * by name with the colour to draw them in. The list holds the builders rather than trees, so each
 * call of a builder allocates a new tree that the caller then owns. The builders use the small
 * helpers below to make leaves, chains and indexed terms.
 */
#include "gallery.h"

#include "formula/objects/exprbracketed.h"
#include "formula/objects/exprcase.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcirc.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprintegral.h"
#include "formula/objects/exprmatrix.h"
#include "formula/objects/exprnumber.h"
#include "formula/objects/exprprod.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstand.h"
#include "formula/objects/exprsumma.h"
#include "formula/objects/exprvar.h"
#include "tests/formula/objects/layout/layoutbox.h"

namespace qv::test {

namespace {

TExprClass *Var(const char *name) { return new TExprVar(QString::fromUtf8(name)); }
TExprClass *Num(int n) { return new TExprNumber(n, false); }
TExprClass *Sign(char16_t c) { return new TExprSign(c); }
// Wrapping the row in one chain lets a limit such as i = 1 stand as a single argument.
TExprClass *Chain(std::initializer_list<TExprClass *> objects) { return new TExprChain(Row(objects)); }
// With no third argument the index object gets a null upper index, as for q_k and a_ij.
TExprClass *Indexed(TExprClass *base, TExprClass *sub, TExprClass *sup = nullptr)
{
    return new TExprIndex(base, sub, sup);
}

TExprClass *Sum()
{
    // Σ_{i=1}^{n} x_i²
    return new TExprSumma(Indexed(Var("x"), Var("i"), Num(2)), Chain({Var("i"), Sign(u'='), Num(1)}), Var("n"));
}

TExprClass *Product()
{
    // Π_{k=1}^{m} (1 + q_k)
    return new TExprProd(new TExprRound(Row({Num(1), Sign(signPlus), Indexed(Var("q"), Var("k"))})),
                         Chain({Var("k"), Sign(u'='), Num(1)}), Var("m"));
}

TExprClass *Contour()
{
    // ∮_C f dz
    return new TExprCirc(Chain({Var("f"), new TExprSpace(2), Var("dz")}), Var("C"), nullptr);
}

// The last argument is the multiplicity, so three signs are drawn side by side.
TExprClass *Triple()
{
    // ∫∫∫_V ρ dV
    return new TExprIntegral(Chain({new TExprExtSymbol(0x03C1), new TExprSpace(2), Var("dV")}), Var("V"), nullptr, 3);
}

// A multiplicity of 0 draws two signs, an ellipsis and a last sign.
TExprClass *Multiple()
{
    // ∫∫…∫ from a to b of f dx, in the operator's own colour throughout
    return new TExprIntegral(Chain({Var("f"), new TExprSpace(2), Var("dx")}), Var("a"), Var("b"), 0);
}

// Both sums have only lower limits; the upper ones are null.
TExprClass *Nested()
{
    // Σ_i Σ_j a_ij: one sign height, the inner limits' rooms
    return new TExprSumma(new TExprSumma(Indexed(Var("a"), Var("ij")), Var("j"), nullptr), Var("i"), nullptr);
}

// HS is 3 columns and VS is 2 rows, so the six members fill every cell. Fewer members would leave
// the trailing cells empty, and more would be measured but not painted.
TExprClass *Matrix()
{
    // A 3 x 2 matrix in round brackets; cells are centred on their mid rows.
    return new TExprRound(new TExprMatrix(
        Row({Num(1), Var("a"), Indexed(Var("b"), Num(2), Num(3)), Num(0), Chain({Sign(signMinus), Var("c")}), Num(42)}),
        3, 2));
}

// Members pair up as value then condition, so four members give two rows.
TExprClass *Cases()
{
    // f = { x, x ≥ 0; −x, x < 0 }
    return Row({Var("f"), Sign(u'='),
                new TExprCase(Row({Var("x"), Chain({Var("x"), Sign(0x2265), Num(0)}), Chain({Sign(signMinus), Var("x")}),
                                   Chain({Var("x"), Sign(u'<'), Num(0)})}))});
}

// The brace is set on the left side only; the right side has none.
TExprClass *System()
{
    // A left-aligned column behind a left curly brace.
    return new TExprBracketed(new TExprStand(Row({Chain({Var("x"), Sign(signPlus), Var("y"), Sign(u'='), Num(3)}),
                                                  Chain({Num(2), Var("x"), Sign(signMinus), Var("y"), Sign(u'='), Num(0)}),
                                                  Var("z")}),
                                             ehLeft),
                              ebFigure, ebNone);
}

} // namespace

const QVector<GalleryItem> &GalleryItems()
{
    // A function-local static, so it is built once on the first call and then shared.
    static const QVector<GalleryItem> items = {
        {QStringLiteral("sum"), Sum, clBlack},
        {QStringLiteral("product"), Product, clBlack},
        {QStringLiteral("contour integral"), Contour, 0x00A00000},
        {QStringLiteral("triple integral"), Triple, clBlack},
        {QStringLiteral("multiple integral"), Multiple, 0x000000C0},
        {QStringLiteral("nested sums"), Nested, clBlack},
        {QStringLiteral("matrix"), Matrix, clBlack},
        {QStringLiteral("cases"), Cases, clBlack},
        {QStringLiteral("system"), System, 0x00008000},
    };
    return items;
}

} // namespace qv::test
