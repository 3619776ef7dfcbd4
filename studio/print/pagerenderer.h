#pragma once
// The pages of a document as printing and print preview show them: sheets of the page format
// and orientation, the text inside the margins (left and right margins swapped on every second
// sheet with mirror margins, as facing pages have them) and, when page numbers are shown, the
// page's number where pagenumber.h puts it (a title page shows none).
//
// The document is laid out once, on a copy (made through the content stream), on the sheet and
// margins of pageFrame() at the page layout resolution (an A4 sheet is 794 × 1123 dots) whatever
// the device painted on, so a preview, a printer, a PDF file, an image and the page editor at
// 100 % break the pages alike.
// Paragraphs that ask for a page break before or after them get it.

#include "platform/core/pageframe.h"
#include "platform/core/pageproperties.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

namespace qv {

class PageEditor;

class PageRenderer {
public:
    // `defaultFont`: the font of text without a font of its own (the page editor's, unzoomed).
    PageRenderer(const QTextDocument &document, const PageProperties &page, const QFont &defaultFont);
    // The pages of what the page editor holds, with its page properties and font.
    explicit PageRenderer(const PageEditor &editor);
    ~PageRenderer();
    PageRenderer(PageRenderer &&) noexcept;
    PageRenderer &operator=(PageRenderer &&) noexcept;

    // At least 1: an empty document is one empty page.
    int pageCount() const;
    // The page (0 is the first sheet) that shows the text at `position` of the document.
    int pageOf(int position) const;
    // The number printed on the page at `index` (0 is the first sheet).
    int pageNumber(int index) const { return m_page.pageNoFirst + index; }
    // The sheet: paper size and orientation, no margins (the pages carry their own).
    QPageLayout pageLayout() const;

    // Paints the page at `index` so that its sheet fills `paper`, given in the painter's
    // coordinates. Paints nothing but the paper's content: the paper itself stays as it is.
    void paintPage(QPainter &painter, int index, const QRectF &paper) const;

    // Paints every page on the device, one a sheet, with the device's page layout set to the
    // sheet. Throws Error(text::printerNotValid) when the device cannot be painted on.
    void render(QPagedPaintDevice &device) const;

private:
    QRectF textRect(int index) const;  // in layout dots

    PageProperties m_page;
    PageFrame m_frame;                       // the sheet and its margins in layout dots
    QFont m_numberFont;                      // sized in layout dots
    std::unique_ptr<QImage> m_layoutDevice;  // gives the layout its resolution
    std::unique_ptr<QTextDocument> m_document;
};

} // namespace qv
