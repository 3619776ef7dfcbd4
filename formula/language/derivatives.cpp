/*
 * Assembles a derivative keyword's formula from its read arguments. The sign is a d variable or a
 * ∂ extended symbol, and an order appears as a superscript only when it was given. Spaced rows,
 * chains and fractions arrange the parts.
 */
#include "formula/language/derivatives.h"

#include "formula/objects/exprchain.h"
#include "formula/objects/exprextsymbol.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprvar.h"

namespace qv {

namespace {

constexpr int kLeadingSpace = 4;
constexpr char16_t kPartialSign = 8706;

// Each call makes a new sign object, since a fraction uses one in its numerator and another in its
// denominator.
ExprRow Sign(bool partial)
{
    if (partial)
        return std::make_unique<TExprExtSymbol>(kPartialSign);
    return std::make_unique<TExprVar>(QStringLiteral("d"));
}

// The base, or the base with the order as its superscript.
ExprRow Raised(ExprRow base, ExprRow order)
{
    // An absent order, given as null, leaves the base plain.
    if (!order)
        return base;
    return std::make_unique<TExprIndex>(base.release(), nullptr, order.release());
}

// The two parts become one chain, so a fraction side is measured as one object.
ExprRow Chain(ExprRow first, ExprRow second)
{
    Append(first, std::move(second));
    return std::make_unique<TExprChain>(first.release());
}

ExprRow Ratio(ExprRow numerator, ExprRow denominator)
{
    return std::make_unique<TExprRatio>(numerator.release(), denominator.release());
}

// The row starts with a space of kLeadingSpace units before the sign.
ExprRow SpacedRow(ExprRow first, ExprRow second)
{
    ExprRow row = std::make_unique<TExprSpace>(kLeadingSpace);
    Append(row, std::move(first));
    Append(row, std::move(second));
    return row;
}

} // namespace

// Take(i) hands over argument i. TakeSecond(i) gives the second reading of the order, so numerator
// and denominator hold separate objects. Example: the derivative form with F, X and order 2 gives
// d²F over dX². The operator form with x and 2 gives d² over dx².
ExprRow BuildDerivative(KeywordCall &call, DiffForm form, bool partial)
{
    switch (form) {
    case DiffForm::Differential:
        return SpacedRow(Sign(partial), Raised(call.Take(0), call.Take(1)));
    case DiffForm::Numerator:
        return SpacedRow(Raised(Sign(partial), call.Take(1)), call.Take(0));
    case DiffForm::Operator:
        return Ratio(Raised(Sign(partial), call.Take(1)),
                     Chain(Sign(partial), Raised(call.Take(0), call.TakeSecond(1))));
    case DiffForm::Derivative:
        return Ratio(Chain(Raised(Sign(partial), call.Take(2)), call.Take(0)),
                     Chain(Sign(partial), Raised(call.Take(1), call.TakeSecond(2))));
    }
    // Reached only for a value outside the four listed forms.
    return nullptr;
}

} // namespace qv
