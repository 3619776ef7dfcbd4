#include "studio/wholebook/pagerenderer.h"

#include "platform/content/contentstream.h"
#include "platform/core/errors.h"
#include "platform/core/pageframe.h"
#include "platform/pages/pagenumber.h"
#include "platform/pages/pageview.h"
#include "studio/wholebook/assembledbook.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace qv {

namespace {

constexpr double kLayoutDpi = kPageLayoutDpi;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;  // a PDF file places its jumps in points
constexpr double kBoundaryDots = 1.0;

QPageSize pageSizeOf(PageProperties::Format format)
{
    switch (format) {
    case PageProperties::Format::A5: return QPageSize(QPageSize::A5);
    case PageProperties::Format::Letter: return QPageSize(QPageSize::Letter);
    case PageProperties::Format::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

// Each paragraph keeps its text as shaped for the line breaks, so that painting a page does not
// shape it over again (shaping is the larger part of laying out and of painting). That costs
// about 75 bytes a character; a larger book is shaped again as its pages are painted.
constexpr int kMaxShapedTextKept = 4'000'000;  // characters

void keepShapedText(const QTextDocument &document)
{
    if (document.characterCount() > kMaxShapedTextKept)
        return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

} // namespace

PageRenderer::PageRenderer(const QTextDocument &document, const PageProperties &page, const QFont &defaultFont,
                           const std::optional<LinkAddresses> &links)
    : m_page(page),
      m_frame(pageFrame(page, kLayoutDpi)),
      m_numberFont(pageNumberFont(defaultFont, kLayoutDpi)),
      m_layoutDevice(std::make_unique<QImage>(1, 1, QImage::Format_ARGB32)),
      m_document(std::make_unique<QTextDocument>())
{
    const int dotsPerMetre = qRound(kLayoutDpi / kMillimetresPerInch * 1000.0);
    m_layoutDevice->setDotsPerMeterX(dotsPerMetre);
    m_layoutDevice->setDotsPerMeterY(dotsPerMetre);
    // Copied through the content stream, which carries everything a chapter holds and is made
    // many times quicker than by QTextDocument::clone. Reading it clears the document first, so
    // the page's settings come after. Each setting made once the document has its layout lays
    // the document out again; only the page size comes after the layout's resolution is set.
    copyDocumentContent(document, *m_document);
    if (links)
        prepareLinks(*links);
    keepShapedText(*m_document);
    m_document->setDefaultTextOption(document.defaultTextOption());
    m_document->setDefaultFont(defaultFont);
    m_document->setDocumentMargin(0);  // the page margins alone stand between paper edge and text
    m_document->documentLayout()->setPaintDevice(m_layoutDevice.get());
    m_document->setPageSize(textRect(0).size());
    findContinuedParagraphs();
}

PageRenderer::PageRenderer(const AssembledBook &book, const std::optional<LinkAddresses> &links)
    : PageRenderer(*book.document(), book.pageProperties(), book.baseFont(), links)
{
}

PageRenderer::~PageRenderer() = default;
PageRenderer::PageRenderer(PageRenderer &&) noexcept = default;
PageRenderer &PageRenderer::operator=(PageRenderer &&) noexcept = default;

int PageRenderer::pageCount() const { return std::max(1, m_document->pageCount()); }

int PageRenderer::pageOf(int position) const
{
    return std::clamp(int(lineMiddleY(*m_document, position) / textRect(0).height()), 0, pageCount() - 1);
}

// Done before the copy is laid out: a change made after would lay out everything after it again.
void PageRenderer::prepareLinks(const LinkAddresses &addresses)
{
    QHash<QString, int> bookmarks;  // a name: the position of the first text carrying it
    const auto keepBookmarks = [&bookmarks](const QTextCharFormat &format, int position) {
        for (const QString &name : format.anchorNames()) {
            if (!bookmarks.contains(name))
                bookmarks.insert(name, position);
        }
    };
    struct Link {
        int start = 0, end = 0;
        QTextCharFormat format;
    };
    QList<Link> links;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1)
            keepBookmarks(block.charFormat(), block.position());  // an empty paragraph carries its own
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            keepBookmarks(format, fragment.position());
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }

    QHash<QString, int> jumps;  // a bookmark's jump
    QTextCursor cursor(m_document.get());
    for (Link &link : links) {
        const QString href = link.format.anchorHref();
        if (!href.startsWith(QLatin1Char('#'))) {
            link.format.setAnchorHref(addresses.web(href));
        } else if (const auto bookmark = bookmarks.constFind(href.mid(1)); bookmark != bookmarks.cend()) {
            auto jump = jumps.constFind(bookmark.key());
            if (jump == jumps.cend()) {
                jump = jumps.insert(bookmark.key(), int(m_jumps.size()));
                m_jumps.append(*bookmark);
            }
            link.format.setAnchorHref(addresses.jump(*jump));
        } else {
            link.format.clearProperty(QTextFormat::AnchorHref);
            link.format.setAnchor(false);
        }
        cursor.setPosition(link.start);
        cursor.setPosition(link.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(link.format);
    }
}

// QTextLayout paints, with the lines inside its clip, the line just above it: a paragraph that
// goes on from one page to the next would carry the last line of the one, clipped away, on the
// next, and a PDF file would hold that line's text twice. Such paragraphs are painted line by line.
void PageRenderer::findContinuedParagraphs()
{
    const double pageHeight = textRect(0).height();
    const auto pageOfLine = [pageHeight](double top, const QTextLine &line) {
        return int((top + line.y() + line.height() / 2) / pageHeight);
    };
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (layout->lineCount() < 2)
            continue;
        const double top = m_document->documentLayout()->blockBoundingRect(block).top();
        const int last = pageOfLine(top, layout->lineAt(layout->lineCount() - 1));
        for (int page = pageOfLine(top, layout->lineAt(0)) + 1; page <= last; ++page)
            m_continuedOnPage.insert(page, block);
    }
}

QList<SheetPlace> PageRenderer::jumpPlaces() const
{
    QList<SheetPlace> places;
    for (const int position : m_jumps) {
        const QTextBlock block = m_document->findBlock(position);
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        const QPointF inLine = line.isValid() ? QPointF(line.x(), line.y()) : QPointF();
        const QPointF inDocument = m_document->documentLayout()->blockBoundingRect(block).topLeft() + inLine;
        const int sheet = pageOf(position);
        const QRectF text = textRect(sheet);
        const QPointF onSheet(text.left() + inDocument.x(), text.top() + inDocument.y() - sheet * text.height());
        places.append({sheet, onSheet * (kPointsPerInch / kLayoutDpi)});
    }
    return places;
}

QPageLayout PageRenderer::pageLayout() const
{
    const auto orientation = m_page.orientation == PageProperties::Orientation::Landscape ? QPageLayout::Landscape
                                                                                          : QPageLayout::Portrait;
    return QPageLayout(pageSizeOf(m_page.pageFormat), orientation, QMarginsF());
}

QRectF PageRenderer::textRect(int index) const
{
    return QRectF(m_frame.leftAt(index, m_page.mirrorMargins), m_frame.top, m_frame.textWidth(), m_frame.textHeight());
}

void PageRenderer::paintPage(QPainter &painter, int index, const QRectF &paper) const
{
    painter.save();
    painter.translate(paper.topLeft());
    painter.scale(paper.width() / m_frame.paperWidth, paper.height() / m_frame.paperHeight);
    painter.setClipRect(QRectF(0, 0, m_frame.paperWidth, m_frame.paperHeight), Qt::IntersectClip);

    const QRectF text = textRect(index);
    painter.save();
    // The page shows its own stretch of the one long layout.
    painter.translate(text.left(), text.top() - index * text.height());
    const QRectF stretch(0, index * text.height(), text.width(), text.height());
    painter.setClipRect(stretch, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // Lines that only touch the stretch belong to the neighbouring pages. Clipped away, they
    // would still be drawn, and a PDF would carry their text hidden on this page.
    context.clip = stretch.adjusted(0, kBoundaryDots, 0, -kBoundaryDots);
    context.palette.setColor(QPalette::Text, Qt::black);
    const QList<QTextBlock> continued = m_continuedOnPage.values(index);
    for (QTextBlock paragraph : continued)
        paragraph.setVisible(false);  // only while the page is painted; the layout stays
    m_document->documentLayout()->draw(&painter, context);
    for (QTextBlock paragraph : continued) {
        paragraph.setVisible(true);
        paintContinuedLines(painter, paragraph, stretch);
    }
    painter.restore();

    paintPageNumber(painter, m_frame, m_page, index, m_numberFont);
    painter.restore();
}

// The paragraph's lines on the page's stretch of the layout, on its background.
void PageRenderer::paintContinuedLines(QPainter &painter, QTextBlock paragraph, const QRectF &stretch) const
{
    const QRectF box = m_document->documentLayout()->blockBoundingRect(paragraph);
    const QBrush background = paragraph.blockFormat().background();
    if (background.style() != Qt::NoBrush)
        painter.fillRect(box & stretch, background);
    const QTextLayout *layout = paragraph.layout();
    for (int k = 0; k < layout->lineCount(); ++k) {
        const QTextLine line = layout->lineAt(k);
        const double middle = box.top() + line.y() + line.height() / 2;
        if (middle >= stretch.top() && middle < stretch.bottom())
            line.draw(&painter, box.topLeft());
    }
}

void PageRenderer::render(QPagedPaintDevice &device) const
{
    device.setPageLayout(pageLayout());  // a printer that refuses it prints on its own sheet
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(text::wholebook::printerNotValid);
    const int dpi = device.logicalDpiX();
    const QPageLayout sheet = device.pageLayout();
    // The painter starts at the printable area's corner; the sheet may reach beyond it.
    const QRect full = sheet.fullRectPixels(dpi);
    const QRect printable = sheet.paintRectPixels(dpi);
    const QRectF paper(full.topLeft() - printable.topLeft(), full.size());
    for (int index = 0; index < pageCount(); ++index) {
        if (index > 0 && !device.newPage())
            throw Error(text::wholebook::printerNotValid);
        paintPage(painter, index, paper);
    }
    if (!painter.end())
        throw Error(text::wholebook::printerNotValid);
}

} // namespace qv
