#pragma once
// HTML from another program pasted into a document. Where the first pasted paragraph becomes
// a paragraph of its own (pasted into an empty one, or at a paragraph's start ahead of more
// pasted paragraphs), a heading or list item keeps its own kind instead of taking on the kind
// of the paragraph it landed in; lists nested in the pasted text are numbered and bulleted by
// level as the editor's own lists are.

#include <QString>

class QTextCursor;

namespace qv::editing {

// Inserts at the cursor (whose selection is already removed) and leaves it after the insertion.
void insertHtml(QTextCursor &cursor, const QString &html);

} // namespace qv::editing
