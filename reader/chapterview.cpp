#include "reader/chapterview.h"

#include "platform/content/contentstream.h"
#include "platform/content/picturezoom.h"
#include "reader/chaptercopy.h"

#include "platform/ui/plaintooltips.h"
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

namespace qv {

namespace {
constexpr float kZoomStep = 10.0f;  // per wheel notch
} // namespace

ChapterView::ChapterView(QWidget *parent) : QTextEdit(parent), m_baseFont(document()->defaultFont())
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                            | Qt::LinksAccessibleByMouse);
    setLineWrapMode(QTextEdit::WidgetWidth);
    showTextToolTipsPlain(*this);
    document()->setUndoRedoEnabled(false);  // nothing on the page is ever undone
    QPalette sheet = palette();
    sheet.setColor(QPalette::Base, Qt::white);
    setPalette(sheet);
}

void ChapterView::setZoomPercent(float percent)
{
    const float zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    if (zoom == m_zoom)
        return;
    scaleContent(*document(), double(zoom) / double(m_zoom));
    m_zoom = zoom;
    QFont zoomed = m_baseFont;
    zoomed.setPointSizeF(m_baseFont.pointSizeF() * m_zoom / 100.0);
    document()->setDefaultFont(zoomed);
    emit zoomChanged(m_zoom);
}

bool ChapterView::loadContent(const QByteArray &stream)
{
    // Read and zoomed in a document of its own, then handed over whole: the page lays the chapter
    // out once instead of after every piece read.
    auto *next = new QTextDocument(this);
    next->setUndoRedoEnabled(false);  // nothing on the page is ever undone
    next->setPageSize(QSizeF(0, 0));  // no layout before the page sets its width
    next->setDefaultFont(document()->defaultFont());
    const bool complete = LoadRVFFromStream(*next, stream);
    scaleContent(*next, m_zoom / 100.0);
    // The text control deletes only documents of its own; the chapter left is ours to let go.
    std::unique_ptr<QTextDocument> left(document()->parent() == this ? document() : nullptr);
    setDocument(next);
    setTextCursor(QTextCursor(document()));
    return complete;
}

void ChapterView::zoomNewContent() { scaleContent(*document(), m_zoom / 100.0); }

void ChapterView::scaleContent(QTextDocument &doc, double factor)
{
    if (factor == 1.0)
        return;
    scalePictures(doc, factor);
    // Collected first: changing a format may merge fragments under an iterator.
    struct Sized {
        int position;
        int length;
        qreal points;
    };
    QList<Sized> sized;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::FontPointSize))
                sized.append({fragment.position(), fragment.length(), fragment.charFormat().fontPointSize()});
        }
    }
    QTextCursor cursor(&doc);
    for (const Sized &s : sized) {
        QTextCharFormat scaled;
        scaled.setFontPointSize(s.points * factor);
        cursor.setPosition(s.position);
        cursor.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(scaled);
    }
}

void ChapterView::clearContent() { document()->clear(); }

QMimeData *ChapterView::createMimeDataFromSelection() const
{
    if (m_zoom == 100.0f)
        return chapterCopy(textCursor(), m_baseFont);
    // The copy carries the sizes the chapter sets, not those the zoom shows.
    QTextDocument unzoomed;
    LoadRVFFromStream(unzoomed, SaveRVFSelectionToStream(textCursor()));
    scaleContent(unzoomed, 100.0 / m_zoom);
    QTextCursor all(&unzoomed);
    all.select(QTextCursor::Document);
    return chapterCopy(all, m_baseFont);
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
