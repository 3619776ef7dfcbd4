#pragma once
// What the clipboard commands put on the clipboard and take from it. Besides HTML and plain
// text, a copy carries the selection as a content stream, so pictures pasted from it keep their
// bodies byte for byte and every format comes back as it was (kContentMimeType).

#include <QString>

class QMimeData;
class QTextCursor;

namespace qv::editing {

QMimeData *mimeFromSelection(const QTextCursor &selection);

// Whether `insertMime` has anything to insert from this data.
bool canInsertMime(const QMimeData *mime);
// Inserts in place of the cursor's selection: our content stream first, then HTML, then a
// bitmap (kept as PNG), then text. One undo step. Throws qv::Error (kNestingRefused), changing
// nothing, when the content would nest tables beyond what a chapter keeps (nestingguard.h).
void insertMime(QTextCursor &cursor, const QMimeData *mime);

// The clipboard's text without formatting; pictures' placeholder characters are dropped.
QString plainTextOf(const QMimeData *mime);

} // namespace qv::editing
