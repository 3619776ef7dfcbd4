// Undo and redo, as the editor's document keeps them.

#include "platform/editing/actionset.h"
#include "platform/editing/editinggroups.h"

#include <QTextEdit>

namespace qv::editing {

// Each command's enabled state reads the document's own undo or redo availability, so it follows
// the history that each edit block adds to; redo is bound to Ctrl+Y.
void addHistoryActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    set.add({.name = "rvActionUndo1",
             .run = [editor] { editor->undo(); },
             .enabled = [editor] { return editor->document()->isUndoAvailable(); },
             .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Z)});
    set.add({.name = "rvActionRedo1",
             .run = [editor] { editor->redo(); },
             .enabled = [editor] { return editor->document()->isRedoAvailable(); },
             .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

} // namespace qv::editing
