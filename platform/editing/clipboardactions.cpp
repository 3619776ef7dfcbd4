// Cut, copy, paste and paste as plain text.

#include "platform/editing/actionset.h"
#include "platform/editing/clipboardcontent.h"
#include "platform/editing/clipboardkeys.h"
#include "platform/editing/editinggroups.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>

namespace qv::editing {

namespace {
void copySelection(QTextEdit *editor)
{
    const QTextCursor cursor = editor->textCursor();
    if (cursor.hasSelection())
        QGuiApplication::clipboard()->setMimeData(mimeFromSelection(cursor));
}

const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}
} // namespace

void addClipboardActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    const auto hasSelection = [editor] { return editor->textCursor().hasSelection(); };
    QAction *cut = set.add({.name = "rvActionCut1",
             .run =
                 [editor] {
                     copySelection(editor);
                     editor->textCursor().removeSelectedText();
                 },
             .enabled = hasSelection,
             .shortcut = QKeySequence::Cut});
    QAction *copy = set.add({.name = "rvActionCopy1",
             .run = [editor] { copySelection(editor); },
             .enabled = hasSelection,
             .shortcut = QKeySequence::Copy,
             .changesDocument = false});
    QAction *paste = set.add({.name = "rvActionPaste1",
             .run =
                 [editor] {
                     QTextCursor cursor = editor->textCursor();
                     insertMime(cursor, clipboardData());
                     editor->setTextCursor(cursor);
                 },
             .enabled = [] { return canInsertMime(clipboardData()); },
             .shortcut = QKeySequence::Paste});
    set.add({.name = "rvActionPasteSpecial1",
             .run = [editor] { editor->insertPlainText(plainTextOf(clipboardData())); },
             .enabled = [] { return !plainTextOf(clipboardData()).isEmpty(); },
             .shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &set, &ActionSet::refresh);
    new ClipboardKeys(editor, cut, copy, paste, &set);
}

} // namespace qv::editing
