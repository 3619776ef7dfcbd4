#include "reader/chapterview.h"

#include "platform/content/contentstream.h"

#include <QWheelEvent>
#include <algorithm>

namespace qv {

namespace {
constexpr float kMinZoom = 10.0f;
constexpr float kMaxZoom = 500.0f;
constexpr float kZoomStep = 10.0f;
} // namespace

ChapterView::ChapterView(QWidget *parent) : QTextEdit(parent), m_baseFont(document()->defaultFont())
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                            | Qt::LinksAccessibleByMouse);
    setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette sheet = palette();
    sheet.setColor(QPalette::Base, Qt::white);
    setPalette(sheet);
}

void ChapterView::setZoomPercent(float percent)
{
    const float zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    QFont zoomed = m_baseFont;
    zoomed.setPointSizeF(m_baseFont.pointSizeF() * zoom / 100.0);
    document()->setDefaultFont(zoomed);
    if (zoom != m_zoom) {
        m_zoom = zoom;
        emit zoomChanged(m_zoom);
    }
}

bool ChapterView::loadContent(const QByteArray &stream)
{
    document()->clear();
    const bool complete = LoadRVFFromStream(*document(), stream);
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
    return complete;
}

void ChapterView::clearContent()
{
    document()->clear();
    document()->clearUndoRedoStacks();
}

void ChapterView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        setZoomPercent(m_zoom + (event->angleDelta().y() > 0 ? kZoomStep : -kZoomStep));
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

} // namespace qv
