#include "platform/ui/pageeditor.h"

#include "platform/content/contentstream.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace qv {

namespace {
constexpr float kMinZoom = 10.0f;
constexpr float kMaxZoom = 500.0f;
const QColor kPageOutline(0x40, 0x40, 0x40);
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
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &PageEditor::showScrollHint);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    updatePageGeometry();
}

void PageEditor::setPageProperties(const PageProperties &page)
{
    m_page = page;
    updatePageGeometry();
}

void PageEditor::setPageView(const PageView &view)
{
    m_view = view;
    updatePageGeometry();
}

void PageEditor::setCanUpdate(bool canUpdate)
{
    m_canUpdate = canUpdate;
    setUpdatesEnabled(canUpdate);
    updatePageGeometry();
}

QToolButton *PageEditor::addMenuHButton(const QString &caption, const QIcon &icon)
{
    if (!m_menuH) {
        m_menuH = new QButtonGroup(this);
        connect(m_menuH, &QButtonGroup::idClicked, this, &PageEditor::hMenuClickButton);
        auto *bar = new QWidget;
        bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the buttons side by side
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        addScrollBarWidget(bar, Qt::AlignLeft);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // the bar shows with its scroll bar
    }
    auto *button = new QToolButton;
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(icon);
    button->setCheckable(true);
    button->setAutoRaise(true);
    m_menuH->addButton(button, int(m_menuH->buttons().size()));
    scrollBarWidgets(Qt::AlignLeft).constFirst()->layout()->addWidget(button);
    return button;
}

QList<QToolButton *> PageEditor::menuHButtons() const
{
    QList<QToolButton *> buttons;
    if (m_menuH) {
        for (QAbstractButton *button : m_menuH->buttons())
            buttons << static_cast<QToolButton *>(button);
    }
    return buttons;
}

void PageEditor::showScrollHint(int value)
{
    if (!m_view.showScrollHint)
        return;
    const QSizeF paper = pageSizeMillimetres(m_page.pageFormat, m_page.orientation);
    const int pageHeight = std::max(1, qRound(paper.height() * pixelsPerMillimetre()));
    QScrollBar *bar = verticalScrollBar();
    const QPoint at = bar->mapToGlobal(QPoint(0, bar->height() * (value - bar->minimum())
                                                     / std::max(1, bar->maximum() - bar->minimum() + bar->pageStep())));
    QToolTip::showText(at, kScrollHintFormat.arg(1 + value / pageHeight), bar);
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

PageGeometry PageEditor::pageLayout() const
{
    QRect area = contentsRect();
    area.setWidth(area.width() - verticalScrollBar()->sizeHint().width());
    return pageGeometry(m_view, m_page, area, pixelsPerMillimetre());
}

void PageEditor::updatePageGeometry()
{
    if (!m_canUpdate)
        return;
    const QRect text = pageLayout().text;
    const QRect area = contentsRect();
    const int marginRight =
        std::max(0, area.right() - (text.left() + text.width()) - verticalScrollBar()->sizeHint().width());
    // Either call lays the whole document out again, even for the same values.
    const QMargins margins(text.left() - area.left(), text.top() - area.top(), marginRight, 0);
    if (margins != viewportMargins())
        setViewportMargins(margins);
    if (text.width() != lineWrapColumnOrWidth())
        setLineWrapColumnOrWidth(text.width());
    update();
}

bool PageEditor::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The desk and the paper around the text column; the column is the viewport.
        QPainter painter(this);
        const QRect paper = pageLayout().paper;
        painter.fillRect(contentsRect(), m_view.color);
        painter.fillRect(paper, Qt::white);
        if (m_view.pageViewMode && m_view.borderPenStyle != Qt::NoPen) {
            painter.setPen(QPen(kPageOutline, 1, m_view.borderPenStyle));
            painter.drawRect(paper.adjusted(-1, -1, 0, 0));
        }
    }
    // The desk and the paper's margins lie outside the viewport, where a scroll area leaves the
    // wheel unhandled: it scrolls (or zooms) there as over the text.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return event->isAccepted();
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
