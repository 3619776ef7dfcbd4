#include "studio/print/pagerenderer.h"

#include "platform/content/contentstream.h"
#include "platform/core/errors.h"
#include "platform/core/pageframe.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/pagenumber.h"
#include "platform/ui/pageview.h"
#include "studio/print/printtexts.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace qv {

namespace {

constexpr double kLayoutDpi = kPageLayoutDpi;
constexpr double kMillimetresPerInch = 25.4;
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

PageRenderer::PageRenderer(const QTextDocument &document, const PageProperties &page, const QFont &defaultFont)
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
    keepShapedText(*m_document);
    m_document->setDefaultTextOption(document.defaultTextOption());
    m_document->setDefaultFont(defaultFont);
    m_document->setDocumentMargin(0);  // the page margins alone stand between paper edge and text
    m_document->documentLayout()->setPaintDevice(m_layoutDevice.get());
    m_document->setPageSize(textRect(0).size());
}

PageRenderer::PageRenderer(const PageEditor &editor)
    : PageRenderer(*editor.document(), editor.pageProperties(), editor.baseFont())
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
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();

    paintPageNumber(painter, m_frame, m_page, index, m_numberFont);
    painter.restore();
}

void PageRenderer::render(QPagedPaintDevice &device) const
{
    device.setPageLayout(pageLayout());  // a printer that refuses it prints on its own sheet
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(text::printerNotValid);
    const int dpi = device.logicalDpiX();
    const QPageLayout sheet = device.pageLayout();
    // The painter starts at the printable area's corner; the sheet may reach beyond it.
    const QRect full = sheet.fullRectPixels(dpi);
    const QRect printable = sheet.paintRectPixels(dpi);
    const QRectF paper(full.topLeft() - printable.topLeft(), full.size());
    for (int index = 0; index < pageCount(); ++index) {
        if (index > 0 && !device.newPage())
            throw Error(text::printerNotValid);
        paintPage(painter, index, paper);
    }
    if (!painter.end())
        throw Error(text::printerNotValid);
}

} // namespace qv
