/*
 * Forwards a key to the page editor's keyDown signal when the editor is a page editor.
 */
#include "platform/editing/keyannounce.h"

#include "platform/ui/pageeditor.h"

namespace qv::editing {

void announceKey(QTextEdit *editor, QKeyEvent *key)
{
    if (auto *page = qobject_cast<PageEditor *>(editor))
        emit page->keyDown(key);
}

} // namespace qv::editing
