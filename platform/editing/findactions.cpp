// Find, find next, replace and select all.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingmessages.h"
#include "platform/editing/findreplace.h"

#include <QTextEdit>
#include <memory>

namespace qv::editing {

namespace {

// Selects the next occurrence of the request's text, or says that there is none.
void findAndSelect(ActionSet &set, const FindRequest &request)
{
    // The search starts from the editor's cursor, and the result becomes the new cursor, so the
    // next call starts from there.
    QTextEdit *editor = set.editor();
    const QTextCursor found = findNext(editor->textCursor(), request.text, request.flags);
    // A null cursor means there is no match; the editor's cursor and selection are left as they
    // were.
    if (found.isNull()) {
        set.dialogs().inform(message::textNotFound.arg(request.text));
        return;
    }
    editor->setTextCursor(found);
}

void carryOut(ActionSet &set, const FindRequest &request)
{
    QTextEdit *editor = set.editor();
    switch (request.mode) {
    case FindRequest::Mode::FindNext:
        findAndSelect(set, request);
        break;
    case FindRequest::Mode::ReplaceNext: {
        // The occurrence already selected is replaced; then the next one is selected.
        QTextCursor cursor = editor->textCursor();
        // The selection is replaced only if it still matches under the same flags. If the author
        // has moved the cursor, Replace just finds the next occurrence.
        if (selectionMatches(cursor, request.text, request.flags)) {
            replaceSelection(cursor, request.replacement);
            // The replaced cursor is written back, so findAndSelect searches on from the replaced
            // text.
            editor->setTextCursor(cursor);
        }
        findAndSelect(set, request);
        break;
    }
    case FindRequest::Mode::ReplaceAll: {
        // Covers the whole document whatever the cursor position, and reports once: the count, or
        // "not found" when the count is zero.
        const int count = replaceAll(*editor->document(), request.text, request.replacement, request.flags);
        set.dialogs().inform(count > 0 ? message::replacements.arg(count) : message::textNotFound.arg(request.text));
        break;
    }
    }
}

} // namespace

void addFindActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    // What the last search asked, offered again by the dialogs and repeated by find next.
    auto last = std::make_shared<FindRequest>();
    // Captures set by reference, so the ActionSet must outlive the actions and open dialogs.
    const auto ask = [&set, editor, last](bool replace) {
        const QTextCursor cursor = editor->textCursor();
        FindRequest offer = *last;
        // selectedText writes paragraph breaks as U+2029. A selection that spans paragraphs, or a
        // complex (table) selection, therefore keeps the last search text instead.
        if (cursor.hasSelection() && !cursor.hasComplexSelection() && !cursor.selectedText().contains(QChar::ParagraphSeparator))
            offer.text = cursor.selectedText();
        set.dialogs().find(offer, replace, [&set, last](const FindRequest &request) {
            *last = request;
            carryOut(set, request);
        });
    };
    set.add({.name = "rvActionFind1",
             .run = [ask] { ask(false); },
             .shortcut = QKeySequence::Find,
             .changesDocument = false});
    // Stays disabled until a search with non-empty text has been made, because FindDialog never
    // sends empty text.
    set.add({.name = "rvActionFindNext1",
             .run =
                 [&set, last] {
                     FindRequest again = *last;
                     // Forced to FindNext, so F3 never replaces, even after a replace request.
                     again.mode = FindRequest::Mode::FindNext;
                     findAndSelect(set, again);
                 },
             .enabled = [last] { return !last->text.isEmpty(); },
             .shortcut = QKeySequence(Qt::Key_F3),
             .changesDocument = false});
    set.add({.name = "rvActionReplace1", .run = [ask] { ask(true); }, .shortcut = QKeySequence(Qt::CTRL | Qt::Key_H)});
    set.add({.name = "rvActionSelectAll1",
             .run = [editor] { editor->selectAll(); },
             .shortcut = QKeySequence::SelectAll,
             .changesDocument = false});
}

} // namespace qv::editing
