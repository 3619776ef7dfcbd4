// Hyperlink commands: insert or edit a link through the link dialog, and remove links.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/hyperlinkedit.h"

#include <QTextEdit>

namespace qv::editing {

namespace {

// What the dialog starts with: the selection, or the link the caret stands on (then selected).
HyperlinkChoice currentLink(QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        selectHyperlinkAround(cursor);
    HyperlinkChoice current;
    if (!cursor.hasSelection())
        return current;
    const QString selected = cursor.selectedText();
    current.target = hyperlinkTarget(*cursor.document(), cursor.selectionStart());
    // Text spanning paragraphs, cells or pictures cannot be retyped in one line.
    current.textEditable = !cursor.hasComplexSelection() && !selected.contains(QChar::ParagraphSeparator)
        && !selected.contains(QChar::ObjectReplacementCharacter);
    if (current.textEditable)
        current.text = selected;
    return current;
}

void insertHyperlink(ActionSet &set, QTextEdit *editor)
{
    QTextCursor cursor = editor->textCursor();
    const HyperlinkChoice current = currentLink(cursor);
    const std::optional<HyperlinkChoice> answer = set.dialogs().editHyperlink(current);
    if (!answer)
        return;
    const QString target = answer->target.trimmed();
    if (target.isEmpty()) {
        removeHyperlinks(cursor);
        return;
    }
    setHyperlink(cursor, current.textEditable ? answer->text : QString(), target, editor->palette().link().color());
    if (!cursor.hasSelection())
        editor->setTextCursor(cursor);  // after an inserted link, typing goes on in plain text
}

} // namespace

void addHyperlinkActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    set.add({.name = "rvActionInsertHyperlink1", .run = [&set, editor] { insertHyperlink(set, editor); }});
    set.add({.name = "rvActionRemoveHyperlinks1", .run = [editor] {
                 QTextCursor cursor = editor->textCursor();
                 if (!cursor.hasSelection())
                     selectHyperlinkAround(cursor);
                 removeHyperlinks(cursor);
             }});
}

} // namespace qv::editing
