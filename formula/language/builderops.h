#pragma once
// The semantic actions of the formula parser: how factors join a product, how scripts and
// accents attach, and how bracketed groups change before a postfix symbol.
//
// Wherever a script, an accent or a script base would receive a row of several objects where
// one object is measured and drawn (x^-2, n!^2, _+x), the row is wrapped first: a script or an
// accented part in a TExprChain, a script base in round brackets. Nothing is silently dropped.

#include "formula/objects/exprcap.h"
#include "formula/objects/exprrow.h"

namespace qv {

// The "*" join of a factor row onto a product row: juxtaposition where both sides allow it
// (2*x is 2x), the factor moved to the front (x*2 is 2x), two numbers meeting at the front
// multiplied (2*x*3 is 6x), the factor put between the first pair that allows it, else a middle
// dot. A product of numbers that no 80-bit real holds raises "too large a number" at Position.
void MultiplyInto(ExprRow &Product, ExprRow Factor, int Position);

// Attach an upper or lower index. On a function application the index goes on its head
// (f(x)^2 is f²(x)); on an index with that script still free it fills it; otherwise the base
// gets a new TExprIndex.
ExprRow AddSuperscript(ExprRow Base, ExprRow Sup);
ExprRow AddSubscript(ExprRow Base, ExprRow Sub);

// Put an accent over a base: over a function's name, under the superscript of an index whose
// superscript is free, else over the whole base.
ExprRow AddCap(ExprRow Base, TExprCapStyle CapStyle, int Count);

// A bracketed group of several objects before a postfix symbol becomes a round-bracketed one
// ([a+b]^2 shows (a+b)²); the objects after it in its row stay where they were.
void BracketIfChain(ExprRow &Obj);

// The one object of a "(...)" group before a script or a prime (twin 1: a subscript, 2: a
// superscript or prime) keeps round brackets where the script would otherwise read as part of
// it: a power ((x^2)^3 is not x^(2^3)), an index whose subscript is taken ((x_1)_2), a fraction,
// a root, a big operator, a limit or an accented object. An atom or a subscripted atom under a
// superscript loses them ((x)^2 is x², (x_1)^2 is x₁²).
void KeepGroupBrackets(ExprRow &Obj, int twin);

// The forced treatment of a keyword argument opened with "!(": a function argument keeps its
// brackets; any other object is put in round brackets that always show.
ExprRow ForcedTreatment(ExprRow Arg, bool Forced);

// Takes away a removable round pair (bits 8 and 16 of FTType) from a part of a fraction. Only a
// bracket object has brackets to remove: an index or accent over a bracketed group reports the
// group's bits but keeps its brackets.
void RemoveRemovableBrackets(TExprClass *Part);

// A script base measures and draws one object: a row of several gets round brackets.
ExprRow ScriptBase(ExprRow Base);

// Counts typed in the text that only repeat a glyph (primes, dots) or give room (spaces) are held
// to what a formula can show; larger ones would only make boxes too wide to draw.
inline constexpr int kMaxRepeatCount = 100;
inline constexpr int kMaxSpaceUnits = 1000;
int ClampRepeatCount(qint64 n);
int ClampSpaceUnits(qint64 n);

} // namespace qv
