/*
 * Turns a Ctrl+left-click on a link into a jump signal and switches the pointer shape while Ctrl
 * is held. One filter watches the viewport for mouse events and the editor for key events. The
 * last mouse point is stored because a Ctrl key event carries no position but still has to test
 * for a link under the pointer. A press that is taken as a jump sets a flag so the matching
 * release is swallowed as well.
 */
#include "platform/editing/ctrljumps.h"

#include "platform/editing/hyperlinkedit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <utility>

namespace qv::editing {

CtrlJumps::CtrlJumps(QTextEdit *editor) : QObject(editor), m_editor(editor)
{
    // Without tracking, MouseMove would only arrive while a button is held, and the cursor would
    // not change on hover.
    editor->viewport()->setMouseTracking(true);
    editor->viewport()->installEventFilter(this);
    // Key events go to the editor widget, not its viewport.
    editor->installEventFilter(this);
}

int CtrlJumps::linkAt(const QPoint &viewportPoint) const
{
    // Viewport coordinates plus the scroll offsets give document coordinates; for example, point
    // (10, 20) with a vertical scroll of 300 is tested at (10, 320).
    const QPointF inDocument(viewportPoint.x() + m_editor->horizontalScrollBar()->value(),
                             viewportPoint.y() + m_editor->verticalScrollBar()->value());
    const QTextDocument &doc = *m_editor->document();
    // ExactHit returns -1 off the text, so blank margins next to a link do not count as the link.
    const int position = doc.documentLayout()->hitTest(inDocument, Qt::ExactHit);
    return position >= 0 && isHyperlinkAt(doc, position) ? position : -1;
}

void CtrlJumps::showCursor(bool ctrl)
{
    QWidget *viewport = m_editor->viewport();
    // The initial (-1, -1) lies outside the viewport, so no link test runs before the mouse has
    // moved.
    const bool overLink = ctrl && viewport->rect().contains(m_pointer) && linkAt(m_pointer) >= 0;
    viewport->setCursor(overLink ? kJumpCursor : Qt::IBeamCursor);
}

bool CtrlJumps::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (watched != m_editor->viewport())
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pointer = mouse->position().toPoint();
        showCursor(mouse->modifiers() & Qt::ControlModifier);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched != m_editor->viewport() || mouse->button() != Qt::LeftButton
            || !(mouse->modifiers() & Qt::ControlModifier))
            break;
        const int position = linkAt(mouse->position().toPoint());
        if (position < 0)
            break;
        // Set for both press and double click, so the editor never sees the release of a click
        // that was a jump.
        m_swallowRelease = true;
        if (event->type() == QEvent::MouseButtonPress)  // the second click of a double click jumps no more
            emit jump(position);
        // Consuming the event keeps the editor from moving the caret or starting a selection.
        return true;
    }
    case QEvent::MouseButtonRelease:
        // exchange reads the flag and clears it at once, so only one release is swallowed.
        if (std::exchange(m_swallowRelease, false))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Control)
            showCursor(event->type() == QEvent::KeyPress);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv::editing
