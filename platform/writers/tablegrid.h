#pragma once
// The column widths of a document's tables as the editor lays them out: the document is laid out
// across the text width (once, and only when it holds a table), and each table's columns take
// the widths the layout gave them, so a table narrower than the page stays as narrow. A table the
// layout did not place falls back to its format: fixed widths as given, percentages of the
// table's width, and what remains shared evenly by the columns that set nothing.

#include <QFont>
#include <QHash>
#include <QList>

class QTextDocument;
class QTextTable;

namespace qv::writers {

class TableColumns {
public:
    // `available`: the text width in twips; `baseFont`: the font of text that sets none.
    TableColumns(const QTextDocument &doc, const QFont &baseFont, int available);

    // Widths in twips of the table's columns (a table of `doc`, `available` twips wide at most,
    // e.g. a table inside a cell); their sum is the table's width.
    QList<int> widths(const QTextTable &table, int available) const;

private:
    QHash<int, QList<int>> m_laidOut;  // by the table's first position
};

// The room between a cell's edge and its text, left and right, in twips.
int cellPaddingTwips(const QTextTable &table);

// Widths from the table's format alone.
QList<int> columnTwips(const QTextTable &table, int available);

} // namespace qv::writers
