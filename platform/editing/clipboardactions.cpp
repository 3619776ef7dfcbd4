// Cut, copy, paste and paste as plain text.

#include "platform/editing/actionset.h"
#include "platform/editing/clipboardcontent.h"
#include "platform/editing/clipboardkeys.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/pictureinsert.h"
#include "platform/ui/pageeditor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

namespace qv::editing {

namespace {
// What cut and copy take: the selection, or else the picture the caret stands on (a clicked
// picture is the object the author has chosen, as the object properties command sees it).
QTextCursor clipboardSelection(QTextEdit *editor)
{
    // Works on a copy of the editor's cursor. With nothing selected and a picture at the caret, it
    // selects that picture's single object character (position to position + 1), so cut and copy
    // act on the picture.
    QTextCursor cursor = editor->textCursor();
    if (!cursor.hasSelection()) {
        if (const std::optional<PictureAt> picture = pictureAt(cursor)) {
            cursor.setPosition(picture->position);
            cursor.setPosition(picture->position + 1, QTextCursor::KeepAnchor);
        }
    }
    // The editor's own cursor is unchanged here; only cut writes the result back.
    return cursor;
}

// With an empty selection nothing is written, so the clipboard keeps what it held.
void copySelection(const QTextCursor &cursor)
{
    if (cursor.hasSelection())
        QGuiApplication::clipboard()->setMimeData(mimeFromSelection(cursor));
}

// Null when the clipboard holds nothing; canInsertMime and plainTextOf both accept null.
const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}
} // namespace

void addClipboardActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    // Shared by cut and copy, so both are enabled for a selection or for a picture at the caret.
    const auto hasSelection = [editor] { return clipboardSelection(editor).hasSelection(); };
    QAction *cut = set.add({.name = "rvActionCut1",
             .run =
                 [editor] {
                     // The copy is made before the removal. Setting the cursor back leaves the
                     // caret where the cut text was.
                     QTextCursor cursor = clipboardSelection(editor);
                     copySelection(cursor);
                     cursor.removeSelectedText();
                     editor->setTextCursor(cursor);
                 },
             .enabled = hasSelection,
             .shortcut = QKeySequence::Cut});
    // changesDocument is false, so copy stays available in a read-only editor, while cut and paste
    // are disabled there.
    QAction *copy = set.add({.name = "rvActionCopy1",
             .run = [editor] { copySelection(clipboardSelection(editor)); },
             .enabled = hasSelection,
             .shortcut = QKeySequence::Copy,
             .changesDocument = false});
    QAction *paste = set.add({.name = "rvActionPaste1",
             .run =
                 [editor] {
                     // insertMime replaces any selection and forms one undo step; the moved cursor
                     // is written back so the caret ends after the pasted content.
                     QTextCursor cursor = editor->textCursor();
                     insertMime(cursor, clipboardData());
                     editor->setTextCursor(cursor);
                 },
             .enabled = [] { return canInsertMime(clipboardData()); },
             .shortcut = QKeySequence::Paste});
    // Goes through insertPlainText rather than insertMime, so no formats or pictures come in. It
    // is enabled only if text remains after the placeholders are dropped.
    set.add({.name = "rvActionPasteSpecial1",
             .run = [editor] { editor->insertPlainText(plainTextOf(clipboardData())); },
             .enabled = [] { return !plainTextOf(clipboardData()).isEmpty(); },
             .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
    // Qt's own paste and drops take the same way in.
    if (auto *page = qobject_cast<PageEditor *>(editor))
        page->setMimeInserter(insertMime);
    // Clipboard changes made anywhere, including other applications, recompute paste's enabled
    // state.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &set, &ActionSet::refresh);
    // Parented to the set, so it lives as long as the set does. It routes the editor's own cut,
    // copy and paste keys to these three actions.
    new ClipboardKeys(editor, cut, copy, paste, &set);
}

} // namespace qv::editing
