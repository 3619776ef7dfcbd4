#pragma once
// The page editor tells its owner of every key before handling it (PageEditor::keyDown). A key
// that one of the editing commands' key filters handles in the editor's place is told by that
// filter, through this.

class QKeyEvent;
class QTextEdit;

namespace qv::editing {

// Raises the editor's keyDown when it is a page editor; nothing otherwise.
void announceKey(QTextEdit *editor, QKeyEvent *key);

} // namespace qv::editing
