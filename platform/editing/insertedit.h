#pragma once
// The insertions that are not pictures or tables, on a cursor; each is one undo step and
// replaces the cursor's selection.

#include <QColor>
#include <QString>

class QTextCursor;

namespace qv {
struct SymbolChoice;
}

namespace qv::editing {

// The file's name as a link whose target is the file's path; text typed after it is plain.
void insertFileLink(QTextCursor &cursor, const QString &path, const QColor &linkColour);

// The character in the chosen font (the caret's when none was chosen); text typed after it is
// in the caret's format again. Throws qv::Error for a code that is not a printable character.
void insertSymbol(QTextCursor &cursor, const SymbolChoice &symbol);

// A line across the text width, in an empty paragraph of its own; the caret goes below it.
void insertHorizontalLine(QTextCursor &cursor);

// Starts a new paragraph on a new page; the caret goes to its start.
void insertPageBreak(QTextCursor &cursor);

} // namespace qv::editing
