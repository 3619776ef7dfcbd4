#include "platform/editing/clipboardkeys.h"

#include "platform/ui/pageeditor.h"

#include <QAction>
#include <QKeyEvent>
#include <QTextEdit>

namespace qv::editing {

ClipboardKeys::ClipboardKeys(QTextEdit *editor, QAction *cut, QAction *copy, QAction *paste, QObject *parent)
    : QObject(parent), m_editor(editor), m_cut(cut), m_copy(copy), m_paste(paste)
{
    editor->installEventFilter(this);
}

bool ClipboardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    QAction *command = key->matches(QKeySequence::Cut)     ? m_cut
                       : key->matches(QKeySequence::Copy)  ? m_copy
                       : key->matches(QKeySequence::Paste) ? m_paste
                                                           : nullptr;
    if (!command)
        return false;
    // The page editor tells its owner of every key before handling it; this key is handled
    // here instead, so it is told here.
    if (auto *page = qobject_cast<PageEditor *>(m_editor))
        emit page->keyDown(key);
    if (command->isEnabled())
        command->trigger();
    return true;
}

} // namespace qv::editing
