/*
 * Answers tool tip events on an editor's viewport with the tool tip of the character under the
 * pointer, turned into plain text first.
 */
#include "platform/ui/plaintooltips.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

namespace qv {

namespace {

class PlainToolTipFilter : public QObject {
public:
    // Parented to the viewport, so the filter is deleted with it.
    PlainToolTipFilter(QTextEdit &editor) : QObject(editor.viewport()), m_editor(editor) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = m_editor.cursorForPosition(help->pos()).charFormat().toolTip();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(tip), m_editor.viewport());
        // Claiming every tool tip event keeps the viewport's own handling from ever showing one.
        return true;
    }

private:
    QTextEdit &m_editor;
};

} // namespace

// Escapes the markup characters, so Qt shows the tip exactly as written.
QString plainToolTip(const QString &text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }

void showTextToolTipsPlain(QTextEdit &editor)
{
    editor.viewport()->installEventFilter(new PlainToolTipFilter(editor));
}

} // namespace qv
