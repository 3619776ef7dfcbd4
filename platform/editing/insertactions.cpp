// Insert commands: a picture from a file, a link to a file, a table, a symbol, a horizontal
// line and a page break.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingmessages.h"
#include "platform/editing/insertedit.h"
#include "platform/editing/pictureinsert.h"
#include "platform/editing/tableedit.h"
#include "platform/editing/textfont.h"

#include <QTextEdit>
#include <memory>

namespace qv::editing {

namespace {

// Runs an insertion on the editor's cursor and leaves the caret after what was inserted.
template <class Insert>
void atCaret(QTextEdit *editor, Insert insert)
{
    // The insertion works on a copy of the editor's cursor. Setting the copy back is what moves
    // the visible caret past the inserted content.
    QTextCursor cursor = editor->textCursor();
    insert(cursor);
    editor->setTextCursor(cursor);
}

} // namespace

void addInsertActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    // This is evaluated whenever the enabled state is queried, so it follows the caret in and out
    // of tables.
    const auto notInTable = [editor] { return !editor->textCursor().currentTable(); };
    // Choosing no file (an empty optional) leaves the document unchanged.
    set.add({.name = "rvActionInsertPicture1", .run = [&set, editor] {
                 const std::optional<QString> path =
                     set.dialogs().chooseFile(message::pictureFileTitle, message::pictureFilter);
                 if (!path)
                     return;
                 const PictureFile picture = readPictureFile(*path);
                 atCaret(editor, [&](QTextCursor &cursor) { insertPicture(cursor, picture); });
             }});
    set.add({.name = "rvActionInsertFile1", .run = [&set, editor] {
                 if (const std::optional<QString> path =
                         set.dialogs().chooseFile(message::linkFileTitle, message::anyFileFilter))
                     atCaret(editor, [&](QTextCursor &cursor) {
                         // The link colour comes from the editor's palette, so the new link looks
                         // like other links shown in that editor.
                         insertFileLink(cursor, *path, editor->palette().link().color());
                     });
             }});
    // Every call of the run lambda shares this value, so the table dialog opens with the size last
    // inserted. It is written only after the insertion returns, so a cancelled dialog keeps the
    // previous size.
    auto lastSize = std::make_shared<TableSize>();
    set.add({.name = "rvActionInsertTable1", .run = [&set, editor, lastSize] {
                 if (const std::optional<TableSize> size = set.dialogs().chooseTableSize(*lastSize)) {
                     atCaret(editor, [&](QTextCursor &cursor) { insertTable(cursor, *size); });
                     *lastSize = *size;
                 }
             }});
    set.add({.name = "rvActionInsertSymbol1", .run = [&set, editor] {
                 // The symbol dialog starts from the font at the caret.
                 if (const std::optional<SymbolChoice> symbol = set.dialogs().chooseSymbol(caretFont(editor)))
                     atCaret(editor, [&](QTextCursor &cursor) { insertSymbol(cursor, *symbol); });
             }});
    // Horizontal lines and page breaks are disabled while the caret is inside a table.
    set.add({.name = "rvActionInsertHLine1",
             .run = [editor] { atCaret(editor, insertHorizontalLine); },
             .enabled = notInTable});
    set.add({.name = "rvActionInsertPageBreak1",
             .run = [editor] { atCaret(editor, insertPageBreak); },
             .enabled = notInTable,
             .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Return)});
}

} // namespace qv::editing
