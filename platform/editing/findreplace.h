#pragma once
// Searching the document for the find and replace commands.

#include "platform/editing/editingdialogs.h"

#include <QTextCursor>

namespace qv::editing {

// The next occurrence after the cursor's selection (before it, searching backwards), going
// round the document's end once; a null cursor when there is none.
QTextCursor findNext(const QTextCursor &from, const QString &text, QTextDocument::FindFlags flags);

// Whether the selection is an occurrence of the text, as the flags compare.
bool selectionMatches(const QTextCursor &selection, const QString &text, QTextDocument::FindFlags flags);

// Puts the replacement in place of the selection, in the format of its first character.
void replaceSelection(QTextCursor &selection, const QString &replacement);

// Replaces every occurrence in the document as one undo step; returns how many.
int replaceAll(QTextDocument &document, const QString &text, const QString &replacement,
               QTextDocument::FindFlags flags);

} // namespace qv::editing
