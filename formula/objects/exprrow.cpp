/*
 * Builds rows of formula objects. Append links an item at the tail through AddNext, LastOf walks
 * Next to the tail, and ChainIfSeveral wraps longer rows.
 */
#include "formula/objects/exprrow.h"

#include "formula/objects/exprchain.h"

namespace qv {

void Append(ExprRow &row, ExprRow item)
{
    if (!row)
        row = std::move(item);
    else if (item)
        row->AddNext(item.release());
}

TExprClass *LastOf(TExprClass *row)
{
    while (row && row->Next())
        row = row->Next();
    return row;
}

ExprRow ChainIfSeveral(ExprRow row)
{
    if (!HasSeveral(row.get()))
        return row;
    // The row is released, so the new chain is its only holder.
    return std::make_unique<TExprChain>(row.release());
}

} // namespace qv
