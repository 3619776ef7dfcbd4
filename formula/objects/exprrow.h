#pragma once
// A row under construction: the first object of a chain of formula objects linked through Next,
// not yet owned by a parent. Freeing the first object frees the whole row, so a row held here is
// released whatever the parser throws.

#include "formula/objects/exprclass.h"

#include <memory>

namespace qv {

using ExprRow = std::unique_ptr<TExprClass>;

// Appends `item` after the last object of `row` (AddNext); an empty row becomes `item`.
void Append(ExprRow &row, ExprRow item);

TExprClass *LastOf(TExprClass *row);

inline bool HasSeveral(const TExprClass *row)
{
    return row && row->Next();
}

// The row itself when it is one object; otherwise a TExprChain over it, so that a part that
// measures and draws one object shows every member.
ExprRow ChainIfSeveral(ExprRow row);

} // namespace qv
