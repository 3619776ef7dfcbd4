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
// Paragraphs that ask for a page break before or after them get it. Each line is painted on
// its own page only, so a paragraph that goes on over a page break shows no line twice (the
// text of a PDF file included).

#include "platform/core/pageframe.h"
#include "platform/core/pageproperties.h"
#include "platform/core/sheetplace.h"

#include <QFont>
#include <QImage>
#include <QMultiMap>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class QTextDocument;

namespace qv {

class AssembledBook;

namespace text::wholebook {
// The class library's message when a print job cannot be started on the chosen printer.
inline const QString printerNotValid = QStringLiteral("Printer selected is not valid");
} // namespace text::wholebook

class PageRenderer {
public:
    // The addresses links are painted with. Printers and the screen ignore links; a PDF file
    // keeps them, in a form of its own. A link to a bookmark ("#name") leads to the first text
    // carrying it, or nowhere when no text does (it is then painted as no link).
    struct LinkAddresses {
        std::function<QString(const QString &href)> web;  // a link out of the document
        std::function<QString(int jump)> jump;             // a link to the place jumpPlaces()[jump]
    };

    // `defaultFont`: the font of text without a font of its own (the page editor's, unzoomed).
    // Without `links` links are painted with the addresses they hold.
    PageRenderer(const QTextDocument &document, const PageProperties &page, const QFont &defaultFont,
                 const std::optional<LinkAddresses> &links = std::nullopt);
    // The pages of the assembled book, with its page properties and font.
    explicit PageRenderer(const AssembledBook &book, const std::optional<LinkAddresses> &links = std::nullopt);
    ~PageRenderer();
    PageRenderer(PageRenderer &&) noexcept;
    PageRenderer &operator=(PageRenderer &&) noexcept;

    // At least 1: an empty document is one empty page.
    int pageCount() const;
    // The page (0 is the first sheet) that shows the text at `position` of the document.
    int pageOf(int position) const;
    // The sheet: paper size and orientation, no margins (the pages carry their own).
    QPageLayout pageLayout() const;
    // Where the links to bookmarks jump, in the order of LinkAddresses::jump: the page of the
    // text carrying the bookmark and the top left corner of its line.
    QList<SheetPlace> jumpPlaces() const;

    // Paints the page at `index` so that its sheet fills `paper`, given in the painter's
    // coordinates. Paints nothing but the paper's content: the paper itself stays as it is.
    void paintPage(QPainter &painter, int index, const QRectF &paper) const;

    // Paints every page on the device, one a sheet, with the device's page layout set to the
    // sheet. Throws Error(text::wholebook::printerNotValid) when the device cannot be painted on.
    void render(QPagedPaintDevice &device) const;

private:
    void prepareLinks(const LinkAddresses &addresses);
    void findContinuedParagraphs();
    QRectF textRect(int index) const;  // in layout dots
    void paintContinuedLines(QPainter &painter, QTextBlock paragraph, const QRectF &stretch) const;

    PageProperties m_page;
    PageFrame m_frame;                       // the sheet and its margins in layout dots
    QFont m_numberFont;                      // sized in layout dots
    std::unique_ptr<QImage> m_layoutDevice;  // gives the layout its resolution
    std::unique_ptr<QTextDocument> m_document;
    QList<int> m_jumps;                             // the positions links to bookmarks jump to
    QMultiMap<int, QTextBlock> m_continuedOnPage;  // page index: paragraphs begun on a page before
};

} // namespace qv
