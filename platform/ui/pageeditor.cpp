#include "platform/ui/pageeditor.h"

#include "platform/content/contentstream.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace qv {

namespace {
constexpr int kPageGap = 12;            // grey space above and beside the page, in pixels
constexpr int kMinTextWidth = 40;       // keeps a column to type in whatever the margins say
constexpr float kMinZoom = 10.0f;
constexpr float kMaxZoom = 500.0f;
const QColor kDeskColour(0xAC, 0xA8, 0x99);
} // namespace

PageEditor::PageEditor(QWidget *parent) : QTextEdit(parent), m_baseFont(font())
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setAcceptRichText(true);
    // The editor's own notice follows whichever document it holds.
    connect(this, &QTextEdit::textChanged, this, [this] {
        m_shownStream.clear();  // whatever the change, the document no longer equals that stream
        if (m_silent == 0)
            emit changed();
    });
    updatePageGeometry();
}

void PageEditor::setPageProperties(const PageProperties &page)
{
    m_page = page;
    updatePageGeometry();
}

void PageEditor::setZoomPercent(float percent)
{
    const float zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setBaseFont(m_baseFont);
}

void PageEditor::setBaseFont(const QFont &font)
{
    m_baseFont = font;
    QFont zoomed = font;
    if (font.pointSizeF() > 0)
        zoomed.setPointSizeF(font.pointSizeF() * m_zoom / 100.0);
    Silence silence(*this);
    setFont(zoomed);
    updatePageGeometry();
}

bool PageEditor::loadContent(const QByteArray &stream)
{
    Silence silence(*this);
    bool complete = true;
    if (m_shownStream.isNull() || stream != m_shownStream) {
        QTextDocument *next = nullptr;
        if (m_spare && stream == m_spareStream) {
            next = std::exchange(m_spare, nullptr);
        } else {
            // Read into a document of its own and hand it over whole, so the editor lays it out
            // once instead of after every piece read.
            next = new QTextDocument(this);
            complete = LoadRVFFromStream(*next, stream);
        }
        // Laid out at the page width with the editor's font from the start; each change of
        // these lays the document out again, so only a changed one is set.
        if (next->defaultFont() != font())
            next->setDefaultFont(font());
        if (next->pageSize() != document()->pageSize())
            next->setPageSize(document()->pageSize());
        const QByteArray outgoingStream = m_shownStream;
        const QPointer<QTextDocument> outgoing = document();
        setDocument(next);  // deletes the editor's first document itself, but not ours
        delete m_spare;
        m_spare = nullptr;
        if (outgoing && outgoing->parent() == this) {
            if (outgoingStream.isNull()) {
                delete outgoing;
            } else {
                m_spare = outgoing;
                m_spareStream = outgoingStream;
            }
        }
    }
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
    m_shownStream = complete ? stream : QByteArray();
    return complete;
}

QByteArray PageEditor::saveContent() const
{
    m_shownStream = SaveRVFToStream(*document());
    return m_shownStream;
}

void PageEditor::clearContent()
{
    Silence silence(*this);
    document()->clear();
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
}

void PageEditor::formatContent()
{
    Silence silence(*this);
    document()->documentLayout()->documentSize();  // the whole layout now, not on first paint
}

double PageEditor::pixelsPerMillimetre() const
{
    return logicalDpiX() / 25.4 * m_zoom / 100.0;
}

QRect PageEditor::pageRect() const
{
    const QSizeF paper = pageSizeMillimetres(m_page.pageFormat, m_page.orientation);
    const int pageWidth = qRound(paper.width() * pixelsPerMillimetre());
    const QRect area = contentsRect();
    const int room = area.width() - verticalScrollBar()->sizeHint().width();
    const int left = area.left() + std::max(kPageGap, (room - pageWidth) / 2);
    return QRect(left, area.top() + kPageGap, pageWidth, std::max(0, area.height() - kPageGap));
}

void PageEditor::updatePageGeometry()
{
    const double px = pixelsPerMillimetre() * 10.0;  // pixels per centimetre
    const QRect page = pageRect();
    const int left = std::max(0, qRound(m_page.leftMargin * px));
    const int right = std::max(0, qRound(m_page.rightMargin * px));
    const int top = std::max(0, qRound(m_page.topMargin * px));
    const int textWidth = std::max(kMinTextWidth, page.width() - left - right);
    const QRect area = contentsRect();
    const int marginLeft = page.left() - area.left() + left;
    const int marginRight = std::max(0, area.right() - (page.left() + left + textWidth)
                                            - verticalScrollBar()->sizeHint().width());
    // Either call lays the whole document out again, even for the same values.
    const QMargins margins(marginLeft, kPageGap + top, marginRight, 0);
    if (margins != viewportMargins())
        setViewportMargins(margins);
    if (textWidth != lineWrapColumnOrWidth())
        setLineWrapColumnOrWidth(textWidth);
    update();
}

bool PageEditor::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The desk and the paper around the text column; the column is the viewport.
        QPainter painter(this);
        painter.fillRect(contentsRect(), kDeskColour);
        painter.fillRect(pageRect(), Qt::white);
    }
    return QTextEdit::event(event);
}

void PageEditor::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event);
    QTextEdit::keyPressEvent(event);
}

void PageEditor::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    updatePageGeometry();
}

void PageEditor::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const float step = event->angleDelta().y() > 0 ? 10.0f : -10.0f;
        setZoomPercent(m_zoom + step);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

} // namespace qv
