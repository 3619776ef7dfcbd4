#include "platform/ui/plaintooltips.h"
#include "platform/ui/pageeditor.h"

#include "platform/content/contentstream.h"
#include "platform/content/fragmentoutline.h"
#include "platform/content/picturestore.h"
#include "platform/core/pageframe.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/nestingguard.h"
#include "platform/pages/pagenumber.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace qv {

namespace {
constexpr float kMinZoom = 10.0f;
constexpr float kMaxZoom = 500.0f;
constexpr double kMetresPerInch = 0.0254;
const QColor kPageOutline(0x40, 0x40, 0x40);

QMarginsF rootMargins(const QTextDocument &doc)
{
    const QTextFrameFormat f = doc.rootFrame()->frameFormat();
    return {f.leftMargin(), f.topMargin(), f.rightMargin(), f.bottomMargin()};
}
} // namespace

PageEditor::PageEditor(QWidget *parent)
    : QTextEdit(parent), m_layoutDevice(1, 1, QImage::Format_ARGB32), m_baseFont(font())
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setAcceptRichText(true);
    showTextToolTipsPlain(*this);
    // A scroll bar that came and went would change the width the pages are centred in.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int dotsPerMetre = qRound(kPageLayoutDpi / kMetresPerInch);
    m_layoutDevice.setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(dotsPerMetre);
    document()->documentLayout()->setPaintDevice(&m_layoutDevice);
    // The editor's own notice follows whichever document it holds.
    connect(this, &QTextEdit::textChanged, this, [this] {
        m_shownStream.clear();  // whatever the change, the document no longer equals that stream
        if (m_silent == 0) {
            emit changed();
            // Undo may take the page margins back off the root frame. They are put on again once
            // nothing is left to redo: sooner would clear what the author may still redo, and the
            // next undo would only take them off again.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!document()->isRedoAvailable())
                        preparePaging(*document());
                },
                Qt::QueuedConnection);
        }
    });
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &PageEditor::showScrollHint);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });
    // The document ends with the text of its last page; the view goes on to the end of its sheet.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (!m_loading)
            scrollToLastSheet();
    });
    updatePageGeometry();
}

PageEditor::~PageEditor()
{
    // The documents are children, deleted after the resolution they are laid out for.
    for (QTextDocument *doc : findChildren<QTextDocument *>())
        doc->documentLayout()->setPaintDevice(nullptr);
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
    const int pageHeight = paged() ? pageLayout().pitch() : std::max(1, qRound(paper.height() * pixelsPerMillimetre()));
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
    const int dotsPerMetre = qRound(kPageLayoutDpi * zoom / 100.0 / kMetresPerInch);
    m_layoutDevice.setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(dotsPerMetre);
    updatePageGeometry();
    // Fonts, pictures and tables take the new resolution when laid out again.
    document()->markContentsDirty(0, document()->characterCount());
}

void PageEditor::setBaseFont(const QFont &font)
{
    m_baseFont = font;
    Silence silence(*this);
    setFont(font);
    updatePageGeometry();
}

void PageEditor::scrollToLastSheet()
{
    if (!paged() || !m_canUpdate)
        return;
    const PageGeometry g = pageLayout();
    const int wanted = pageCount() * g.pitch() + g.gap - viewport()->height();
    if (verticalScrollBar()->maximum() < wanted)
        verticalScrollBar()->setMaximum(wanted);
}

bool PageEditor::loadContent(const QByteArray &stream)
{
    Silence silence(*this);
    // The page count needs the whole document laid out: counted once, at the end, on the pages
    // the document is finally laid out on, not at each step of taking it over.
    const QScopedValueRollback loading(m_loading, true);
    bool complete = true;
    if (m_shownStream.isNull() || stream != m_shownStream) {
        // Read into the shown document while it has no page size, where Qt's layout does
        // nothing; giving the page back lays the chapter out once, on the pages it is shown on.
        // The width is the text column's, which the editor gives every document it shows.
        QTextDocument &doc = *document();
        const qreal height = m_canUpdate ? pageHeight() : doc.pageSize().height();
        doc.setPageSize(QSizeF(0, 0));
        complete = LoadRVFFromStream(doc, stream);
        preparePaging(doc);
        doc.setPageSize(QSizeF(lineWrapColumnOrWidth(), height));
        keepPagesInLayout();  // an editor not yet shown takes the page height off again
    }
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
    m_shownStream = complete ? stream : QByteArray();
    scrollToLastSheet();
    return complete;
}

void PageEditor::replaceContent(QTextDocument *next)
{
    Silence silence(*this);
    const QScopedValueRollback loading(m_loading, true);
    next->setParent(this);
    showDocument(next);
    document()->clearUndoRedoStacks();
    setTextCursor(QTextCursor(document()));
    m_shownStream = QByteArray();
}

void PageEditor::showDocument(QTextDocument *next)
{
    // Each change of the document's page, font or margins lays it out again, and taking it
    // over sets its width and then its page height: with no page size until then, it is
    // laid out once, on the pages it is shown on.
    next->setPageSize(QSizeF(0, 0));
    preparePaging(*next);
    if (next->defaultFont() != font())
        next->setDefaultFont(font());
    const QPointer<QTextDocument> outgoing = document();
    setDocument(next);  // deletes the editor's first document itself, but not ours
    keepPagesInLayout();
    if (outgoing && outgoing->parent() == this)
        delete outgoing;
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
    return m_layoutDevice.logicalDpiY() / 25.4;
}

int PageEditor::pageCount() const
{
    return paged() ? std::max(1, document()->pageCount()) : 1;
}

int PageEditor::pageAt(int documentY) const
{
    return paged() ? std::clamp(documentY / pageLayout().pitch(), 0, pageCount() - 1) : 0;
}

int PageEditor::pageOf(int position) const
{
    return pageAt(int(lineMiddleY(*document(), position)));
}

bool PageEditor::paged() const
{
    // An editor hidden on purpose (whole-book output is assembled in one) shows no pages.
    const bool hiddenOnPurpose = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    return m_view.pageViewMode && !hiddenOnPurpose;
}

PageGeometry PageEditor::pageLayout() const
{
    QRect area = contentsRect();
    area.setWidth(area.width() - verticalScrollBar()->sizeHint().width());
    return pageGeometry(m_view, m_page, area, pixelsPerMillimetre());
}

// The text column is the viewport across; in page view the viewport goes from top to bottom,
// and the document's root frame keeps the page's top margin (with the desk above the sheet)
// and its bottom margin on every page, so the layout puts the text where the sheets stand.
// The root frame's own margins, the document margin, are what the content stream keeps.
void PageEditor::preparePaging(QTextDocument &doc)
{
    doc.documentLayout()->setPaintDevice(&m_layoutDevice);
    QMarginsF wanted(doc.documentMargin(), doc.documentMargin(), doc.documentMargin(), doc.documentMargin());
    if (paged()) {
        const PageGeometry g = pageLayout();
        wanted = QMarginsF(0, g.text.top() - contentsRect().top(), 0, g.paper.bottom() - g.text.bottom());
    }
    if (rootMargins(doc) == wanted)
        return;
    // How the document is shown, not what it holds: no change notice, and the stream it equals stays.
    const Silence silence(*this);
    const QByteArray shown = m_shownStream;
    QTextFrameFormat format = doc.rootFrame()->frameFormat();
    format.setLeftMargin(wanted.left());
    format.setTopMargin(wanted.top());
    format.setRightMargin(wanted.right());
    format.setBottomMargin(wanted.bottom());
    doc.rootFrame()->setFrameFormat(format);
    if (&doc == document())
        m_shownStream = shown;
}

qreal PageEditor::pageHeight() const
{
    return paged() ? pageLayout().pitch() : -1.0;
}

// The editor gives the document an endless page each time it lays it out at a new width; the
// page height puts the pages back.
void PageEditor::keepPagesInLayout()
{
    if (!m_canUpdate)
        return;
    QSizeF size = document()->pageSize();
    const qreal height = pageHeight();
    if (size.height() != height) {
        size.setHeight(height);
        document()->setPageSize(size);
    }
}

void PageEditor::updatePageGeometry()
{
    if (!m_canUpdate)
        return;
    const QRect text = pageLayout().text;
    const QRect area = contentsRect();
    const int marginRight =
        std::max(0, area.right() - (text.left() + text.width()) - verticalScrollBar()->sizeHint().width());
    const int marginTop = paged() ? 0 : text.top() - area.top();
    // Each of these lays the whole document out again, even for the same values.
    preparePaging(*document());
    const QMargins margins(text.left() - area.left(), marginTop, marginRight, 0);
    if (margins != viewportMargins())
        setViewportMargins(margins);
    if (text.width() != lineWrapColumnOrWidth())
        setLineWrapColumnOrWidth(text.width());
    keepPagesInLayout();
    update();
    viewport()->update();
    emit pageGeometryChanged();
}

void PageEditor::paintSheets(QPainter &painter, const QPoint &origin) const
{
    const PageGeometry g = pageLayout();
    const int pitch = g.pitch();
    const int offset = verticalScrollBar()->value();
    const int first = std::max(0, (offset - g.gap) / pitch);
    const int last = std::min(pageCount() - 1, (offset + height()) / pitch);
    const QFont numberFont = pageNumberFont(m_baseFont, m_layoutDevice.logicalDpiY());
    for (int index = first; index <= last; ++index) {
        // The text column stands still; with mirror margins every second sheet moves under it.
        const int mirrored = g.sheet.left - g.sheet.leftAt(index, m_page.mirrorMargins);
        const QRect sheet = g.paper.translated(mirrored - origin.x(), index * pitch - offset - origin.y());
        painter.fillRect(sheet, Qt::white);
        if (m_view.borderPenStyle != Qt::NoPen) {
            painter.setPen(QPen(kPageOutline, 1, m_view.borderPenStyle));
            painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
        }
        painter.save();
        painter.translate(sheet.topLeft());
        paintPageNumber(painter, g.sheet, m_page, index, numberFont);
        painter.restore();
    }
}

void PageEditor::paintEvent(QPaintEvent *event)
{
    if (paged()) {
        // The sheets and the desk between them, under the text.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), m_view.color);
        paintSheets(painter, viewport()->geometry().topLeft());
    }
    QTextEdit::paintEvent(event);
}

void PageEditor::scrollContentsBy(int dx, int dy)
{
    QTextEdit::scrollContentsBy(dx, dy);
    if (paged())
        update();  // the sheets' edges beside the text column move too
}

void PageEditor::setVisible(bool visible)
{
    QTextEdit::setVisible(visible);
    updatePageGeometry();
}

bool PageEditor::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // The desk and the paper around the text column; the column is the viewport.
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.fillRect(contentsRect(), m_view.color);
        if (paged())
            paintSheets(painter, QPoint(0, 0));
        else
            painter.fillRect(pageLayout().paper, Qt::white);
    }
    // The desk and the paper's margins lie outside the viewport, where a scroll area leaves the
    // wheel unhandled: it scrolls (or zooms) there as over the text.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return event->isAccepted();
    }
    return QTextEdit::event(event);
}

void PageEditor::ensureRichTextFits(const QMimeData *source, const QTextCursor &at)
{
    // What the mime inserter of the editing commands takes: our content stream, else HTML.
    if (source->hasFormat(kContentMimeType)) {
        ensureNestingFitsAt(at, content::streamNestingLoad(source->data(kContentMimeType)));
    } else if (source->hasHtml()) {
        // Parsed against the editor's document, so whatever the HTML names is read from nowhere
        // (loadResource).
        const content::FragmentOutline piece(QTextDocumentFragment::fromHtml(source->html(), at.document()));
        ensureNestingFitsAt(at, content::nestingLoad(piece));
    }
}

QVariant PageEditor::loadResource(int, const QUrl &name)
{
    return content::unreadResource(name);
}

void PageEditor::dropEvent(QDropEvent *event)
{
    // Checked before Qt takes the dragged text away from where it was.
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    if (!runHandler(this, [&] { ensureRichTextFits(event->mimeData(), at); })) {
        event->ignore();
        return;
    }
    QTextEdit::dropEvent(event);
}

void PageEditor::insertFromMimeData(const QMimeData *source)
{
    runHandler(this, [&] {
        QTextCursor cursor = textCursor();
        if (m_insertMime)
            m_insertMime(cursor, source);
        else
            cursor.insertText(source->text());
        setTextCursor(cursor);
    });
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
    keepPagesInLayout();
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
