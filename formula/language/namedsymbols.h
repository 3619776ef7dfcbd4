#pragma once
// Names that stand for symbols in the formula language: the 24 Greek letter names (capital
// when the name as typed begins with a capital Latin letter, small otherwise), the barred lambda
// and nabla, and a few words for signs and placeholders. Names are compared in upper case, with
// only Latin letters converted.

#include "formula/objects/exprrow.h"

#include <QString>

namespace qv {

inline constexpr int kGreekPlambda = 1;
inline constexpr int kGreekNabla = 2;

// The name with Latin letters in upper case; other characters as they are.
QString UpperLatin(const QString &Name);

// The character code of a Greek letter name (ALPHA 913 ... OMEGA 937, plus 32 for a name typed
// with a small first letter), kGreekPlambda for PLAMBDA, kGreekNabla for NABLA, else 0.
int GreekCode(const QString &Name);

// The object for a Greek letter code from GreekCode: λ with a bar, nabla, or the letter.
ExprRow GreekSymbol(int Code);

// A name that is no function call: a Greek letter, a named symbol (INF, PLANK, NIL, COMMA,
// CONST, ASTERIX, MINUS, PARALLEL, PERPENDICULAR, ANGLE, EMPTY), else a variable (a Latin first
// letter) or upright text (a Cyrillic one).
ExprRow NamedSymbol(const QString &Name);

} // namespace qv
