#include "platform/editing/paragraphkeys.h"

#include "platform/editing/keyannounce.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace qv::editing {

ParagraphKeys::ParagraphKeys(QTextEdit *editor, QAction *outdent, QObject *parent)
    : QObject(parent), m_editor(editor), m_outdent(outdent)
{
    editor->installEventFilter(this);
}

bool ParagraphKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress || m_passing || m_editor->isReadOnly())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QTextCursor caret = m_editor->textCursor();
    if (caret.currentTable())
        return false;
    if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
        if (modifiers & ~Qt::ShiftModifier)
            return false;
        announceKey(m_editor, key);
        if (caret.currentList())
            m_outdent->trigger();
        return true;  // never on to the window, which would move the keyboard out of the page
    }
    // Shift+Enter breaks the line within the paragraph; Ctrl+Enter is the page break command.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
        return splitKeepingPageBreak(key);
    return false;
}

// The editor gives a new paragraph the format of the one it was split from; with the page break
// taken off for that moment, the new one has none, and the break goes back where it was. One
// undo step takes back all of it.
bool ParagraphKeys::splitKeepingPageBreak(QKeyEvent *key)
{
    QTextDocument *doc = m_editor->document();
    const QTextBlock paragraph = doc->findBlock(m_editor->textCursor().selectionStart());
    const QTextFormat::PageBreakFlags pageBreak = paragraph.blockFormat().pageBreakPolicy();
    if (pageBreak == QTextFormat::PageBreak_Auto)
        return false;
    const int start = paragraph.position();  // the split and the selection removed lie after it
    QTextCursor edit(doc);
    edit.beginEditBlock();
    QTextCursor at(paragraph);
    QTextBlockFormat format = paragraph.blockFormat();
    format.clearProperty(QTextFormat::PageBreakPolicy);
    at.setBlockFormat(format);
    m_passing = true;
    QCoreApplication::sendEvent(m_editor, key);
    m_passing = false;
    at.setPosition(start);
    format = at.blockFormat();
    format.setPageBreakPolicy(pageBreak);
    at.setBlockFormat(format);
    edit.endEditBlock();
    return true;
}

} // namespace qv::editing
