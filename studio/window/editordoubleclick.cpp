#include "studio/window/editordoubleclick.h"

#include "platform/content/picture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace qv {

namespace {

// The rich-text editor's word delimiters, besides blanks; a picture's place ends a word too.
bool endsWord(QChar ch)
{
    static const QString delimiters = QStringLiteral(" .;,:(){}\"/\\<>!?[]");
    return ch.isSpace() || delimiters.contains(ch) || ch == QChar::ObjectReplacementCharacter;
}

std::optional<QTextImageFormat> imageAt(const QTextDocument &doc, int position)
{
    // The character itself is checked too: at a paragraph's start the cursor reports the format
    // of the character after it, and the end of a table right before a picture is no picture.
    if (position < 0 || position >= doc.characterCount() - 1
        || doc.characterAt(position) != QChar::ObjectReplacementCharacter)
        return std::nullopt;
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(position + 1);  // the format of the character before the cursor
    if (!c.charFormat().isImageFormat())
        return std::nullopt;
    return c.charFormat().toImageFormat();
}

QRect characterRect(const QTextEdit &editor, int position)
{
    QTextCursor c(editor.document());
    c.setPosition(position);
    QRect rect = editor.cursorRect(c);
    c.setPosition(position + 1);
    return rect.united(editor.cursorRect(c));
}

} // namespace

std::optional<DoubleClickedItem> doubleClickedItem(const QTextEdit &editor, QPoint point)
{
    const QTextDocument &doc = *editor.document();
    const int at = editor.cursorForPosition(point).position();
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    for (int position : {at - 1, at}) {
        if (const auto image = imageAt(doc, position); image && characterRect(editor, position).contains(point))
            return DoubleClickedItem{position, position + 1, utf16(pictureItemName(*image)), -1};
    }
    const QTextBlock block = doc.findBlock(at);
    const QString text = block.text();
    int start = at - block.position();
    int end = start;
    while (start > 0 && !endsWord(text[start - 1]))
        --start;
    while (end < text.size() && !endsWord(text[end]))
        ++end;
    return DoubleClickedItem{block.position() + start, block.position() + end, utf16(text.mid(start, end - start)), 0};
}

EditorDoubleClick::EditorDoubleClick(QTextEdit *editor)
    : QObject(editor), m_editor(editor), m_viewport(editor->viewport())
{
    m_viewport->installEventFilter(this);
}

// Events reach the filter also while the editor is being destroyed, so nothing of the editor
// is asked before the event is known to be a double-click on the viewport.
bool EditorDoubleClick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick || m_forwarding || watched != m_viewport)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const std::optional<DoubleClickedItem> item = doubleClickedItem(*m_editor, mouse->position().toPoint());
    if (!item)
        return false;
    if (item->style >= 0) {
        m_forwarding = true;
        QCoreApplication::sendEvent(watched, event);
        m_forwarding = false;
    }
    QTextCursor selection(m_editor->document());
    selection.setPosition(item->start);
    selection.setPosition(item->end, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(selection);
    emit RVDblClick(item->clickedWord, item->style);
    return true;
}

} // namespace qv
