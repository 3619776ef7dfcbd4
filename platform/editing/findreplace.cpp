/*
 * Find and replace over a QTextDocument. findNext searches one way from the current selection and
 * wraps round once. selectionMatches checks that a selection is exactly a hit. replaceSelection
 * keeps the first character's format, and replaceAll walks every hit forward inside one edit
 * block.
 */
#include "platform/editing/findreplace.h"

namespace qv::editing {

QTextCursor findNext(const QTextCursor &from, const QString &text, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return {};
    const QTextDocument *document = from.document();
    const bool backward = flags.testFlag(QTextDocument::FindBackward);
    // Starting at the selection's far edge skips the current hit: with a hit selected at 4–6, a
    // forward search looks from 6.
    QTextCursor found = document->find(text, backward ? from.selectionStart() : from.selectionEnd(), flags);
    if (found.isNull()) {
        // On a miss, search once more from the document's start, or from its end going backwards;
        // a second miss returns the null cursor.
        QTextCursor wrap(const_cast<QTextDocument *>(document));
        if (backward)
            wrap.movePosition(QTextCursor::End);
        found = document->find(text, wrap, flags);
    }
    return found;
}

bool selectionMatches(const QTextCursor &selection, const QString &text, QTextDocument::FindFlags flags)
{
    if (!selection.hasSelection() || text.isEmpty())
        return false;
    QTextCursor start(selection.document());
    start.setPosition(selection.selectionStart());
    const QTextCursor found =
        selection.document()->find(text, start, flags & ~QTextDocument::FindFlags(QTextDocument::FindBackward));
    return !found.isNull() && found.selectionStart() == selection.selectionStart()
           && found.selectionEnd() == selection.selectionEnd();
}

void replaceSelection(QTextCursor &selection, const QString &replacement)
{
    QTextCursor first(selection.document());
    // charFormat() is the format of the character before the cursor, so one past the start gives
    // the first selected character's format.
    first.setPosition(selection.selectionStart() + 1);
    selection.insertText(replacement, first.charFormat());
}

int replaceAll(QTextDocument &document, const QString &text, const QString &replacement,
               QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return 0;
    flags &= ~QTextDocument::FindFlags(QTextDocument::FindBackward);
    QTextCursor found = document.find(text, 0, flags);
    if (found.isNull())
        return 0; // an empty undo step would still count as a change of the document
    int count = 0;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    // Each search starts after the last replacement, so a replacement holding the text is not
    // searched again.
    for (; !found.isNull(); found = document.find(text, found, flags)) {
        replaceSelection(found, replacement);
        ++count;
    }
    edit.endEditBlock();
    return count;
}

} // namespace qv::editing
