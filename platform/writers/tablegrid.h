#pragma once
// The column widths of a table laid across a given width: fixed widths as given, percentages of
// the table's width, and what remains shared evenly by the columns that set nothing.

#include <QList>

class QTextTable;

namespace qv::writers {

// Widths in twips; their sum is the table's width within `available` twips.
QList<int> columnTwips(const QTextTable &table, int available);

} // namespace qv::writers
