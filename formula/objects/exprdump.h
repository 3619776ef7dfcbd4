#pragma once
// A one-line text of a formula tree, for tests that compare trees without a screen: each object
// by its class name (without "TExpr") and the fields that decide what it shows, children in
// brackets:
//   Var "x", Simple "abc", FuncName "sin", Number "6", Sign "+", Sign #5, Sym "α", Space 7
//   Chain(...), Bracketed[||](...), Argument(...) (brackets hidden) or Argument[()](...)
//   Ratio(numerator)(denominator), Root(radicand)(degree), Func(head)(argument)
//   Index(base)_(subscript)^(superscript), Summa(operand)_(lower)^(upper), Integral[2](...)
//   Cap[points 3](...), Stand[left](...), Matrix[2x3](...)
// Members of a row are separated by ", ". Bracket kinds are written as in the BRACKETS keyword,
// "0" for none, and only when the brackets show. Numbers show their mantissa and exponent texts.
// Each class writes itself and its children (TExprClass::Dump); DumpExpr joins a row.

#include "formula/objects/exprclass.h"

#include <QString>

namespace qv {

QString DumpExpr(TExprClass *row);

// The pieces each class's Dump() is written with: a quoted text; a quoted character, or "#"
// and its code for control characters and lone surrogates; a row in round brackets.
QString DumpQuoted(const QString &s);
QString DumpCode(char16_t c);
QString DumpGroup(TExprClass *row);

} // namespace qv
