/*
 * Writes word/document.xml into an in-memory buffer while the constructor walks the document:
 * DocxBody is its own DocumentVisitor, so visitFrame and visitCell call back paragraph() and
 * table(), which emit paragraphs, runs, hyperlinks, bookmarks, inline pictures and tables through
 * one QXmlStreamWriter. Along the way it gathers what other package parts need: relationships,
 * media files, header or footer parts and the lists met. m_lastWasTable records whether the
 * element just written was a table, so that neither the body nor a cell ends on one. Everything is
 * ready once the constructor returns; the accessors only read it.
 */
#include "platform/writers/docxbody.h"

#include "platform/writers/docxpagenumber.h"
#include "platform/writers/docxxml.h"
#include "platform/writers/paragraphlayout.h"
#include "platform/writers/picturefile.h"
#include "platform/writers/runstyle.h"
#include "platform/writers/tablegrid.h"
#include "platform/writers/xmltext.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <numeric>

namespace qv::writers {

namespace {

// Namespace URIs for the drawing elements that inline pictures use, declared once on the root
// element next to the w and r namespaces.
const QString kWp = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// QColor::name() gives "#rrggbb"; dropping the "#" and upper-casing yields the bare hex form, e.g.
// pure red becomes "FF0000".
QString hexColour(const QColor &colour)
{
    return colour.name().mid(1).toUpper();
}

// w:jc values by Alignment.
const char *const kJustification[] = {nullptr, "center", "right", "both"};

} // namespace

// The whole body is written here. m_out writes into m_xml, which the header declares first so it
// exists before the writer; m_tableWidth starts at the page's text width.
DocxBody::DocxBody(const QTextDocument &doc, const PageProperties &page, const QFont &baseFont)
    : m_doc(doc), m_pageSetup(page), m_page(pageTwips(page)), m_baseFont(baseFont), m_out(&m_xml),
      m_tableWidth(m_page.textWidth()), m_tableColumns(doc, baseFont, m_page.textWidth())
{
    m_out.writeStartDocument(QStringLiteral("1.0"), true);
    m_out.writeStartElement(QStringLiteral("w:document"));
    m_out.writeAttribute(QStringLiteral("xmlns:w"), kWordNamespace);
    m_out.writeAttribute(QStringLiteral("xmlns:r"), kRelationshipsNamespace);
    m_out.writeAttribute(QStringLiteral("xmlns:wp"), kWp);
    m_out.writeAttribute(QStringLiteral("xmlns:a"), kA);
    m_out.writeAttribute(QStringLiteral("xmlns:pic"), kPic);
    m_out.writeStartElement(QStringLiteral("w:body"));
    visitFrame(*doc.rootFrame(), *this);
    if (m_lastWasTable)
        m_out.writeEmptyElement(QStringLiteral("w:p"));  // a body ends with a paragraph
    sectionProperties();
    m_out.writeEndElement();
    m_out.writeEndElement();
    m_out.writeEndDocument();
}

void DocxBody::paragraph(const QTextBlock &block)
{
    // Reset so that a table followed by this paragraph needs no extra empty paragraph at the end
    // of the body or cell.
    m_lastWasTable = false;
    m_out.writeStartElement(QStringLiteral("w:p"));
    paragraphProperties(block);
    bookmarks(emptyParagraphAnchors(block));
    for (const RunGroup &group : runGroups(block))
        runGroup(group);
    // A break after the paragraph becomes a trailing run holding a page break, the last child of
    // this w:p; a break before is a pPr flag instead.
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
        m_out.writeStartElement(QStringLiteral("w:r"));
        m_out.writeEmptyElement(QStringLiteral("w:br"));
        m_out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
        m_out.writeEndElement();
    }
    m_out.writeEndElement();
}

void DocxBody::paragraphProperties(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    const ParagraphLayout layout = paragraphLayout(block);
    m_out.writeStartElement(QStringLiteral("w:pPr"));
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out.writeEmptyElement(QStringLiteral("w:pageBreakBefore"));
    // Every list paragraph is written at level 0; numId is the list's position in m_lists plus
    // one, matching the numbering id lists() documents.
    if (const QTextList *list = block.textList()) {
        m_out.writeStartElement(QStringLiteral("w:numPr"));
        valueElement(m_out, QStringLiteral("w:ilvl"), QStringLiteral("0"));
        valueElement(m_out, QStringLiteral("w:numId"), QString::number(indexOrAppend(m_lists, list) + 1));
        m_out.writeEndElement();
    }
    // A horizontal line is written as the paragraph's bottom border; border w:sz counts eighths of
    // a point, so 6 is a 0.75 pt rule.
    if (isHorizontalLine(block)) {
        m_out.writeStartElement(QStringLiteral("w:pBdr"));
        m_out.writeEmptyElement(QStringLiteral("w:bottom"));
        m_out.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
        m_out.writeAttribute(QStringLiteral("w:sz"), QStringLiteral("6"));
        m_out.writeAttribute(QStringLiteral("w:space"), QStringLiteral("1"));
        m_out.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        m_out.writeEndElement();
    }
    // Both attributes are written when either is positive, e.g. before 120 and after 0 gives
    // before="120" after="0"; values go out as given.
    if (layout.before > 0 || layout.after > 0) {
        m_out.writeEmptyElement(QStringLiteral("w:spacing"));
        m_out.writeAttribute(QStringLiteral("w:before"), QString::number(layout.before));
        m_out.writeAttribute(QStringLiteral("w:after"), QString::number(layout.after));
    }
    // A negative first-line indent becomes a hanging indent of its size: firstLine -360 writes
    // w:hanging="360"; zero writes neither attribute.
    if (layout.left != 0 || layout.firstLine != 0) {
        m_out.writeEmptyElement(QStringLiteral("w:ind"));
        m_out.writeAttribute(QStringLiteral("w:left"), QString::number(layout.left));
        if (layout.firstLine < 0)
            m_out.writeAttribute(QStringLiteral("w:hanging"), QString::number(-layout.firstLine));
        else if (layout.firstLine > 0)
            m_out.writeAttribute(QStringLiteral("w:firstLine"), QString::number(layout.firstLine));
    }
    if (const char *justification = kJustification[int(layout.alignment)])
        valueElement(m_out, QStringLiteral("w:jc"), QString::fromLatin1(justification));
    m_out.writeEndElement();
}

void DocxBody::runGroup(const RunGroup &group)
{
    // Links to "#name" point at a bookmark in this document through w:anchor; any other target
    // gets a new external hyperlink relationship, one per group even when targets repeat.
    if (!group.href.isEmpty()) {
        m_out.writeStartElement(QStringLiteral("w:hyperlink"));
        if (group.href.startsWith(QLatin1Char('#')))
            m_out.writeAttribute(QStringLiteral("w:anchor"), xmlText(group.href.mid(1)));
        else
            m_out.writeAttribute(QStringLiteral("r:id"), addRelationship(QStringLiteral("hyperlink"), group.href, true));
    }
    for (const Run &r : group.runs)
        run(r);
    if (!group.href.isEmpty())
        m_out.writeEndElement();
}

void DocxBody::run(const Run &r)
{
    // Bookmarks go right before the run or picture they mark, and are written even when the
    // picture itself writes nothing.
    bookmarks(r.format.anchorNames());
    if (r.isPicture()) {
        // picture() writes its own w:r, so the run element below must not be opened for it.
        picture(r.format.toImageFormat());
        return;
    }
    m_out.writeStartElement(QStringLiteral("w:r"));
    runProperties(r.format);
    // Plain characters collect in pending and are flushed as one w:t whenever a tab or break
    // intervenes: "a\tb" becomes w:t "a", w:tab, w:t "b".
    QString pending;
    auto flushText = [&] {
        if (pending.isEmpty())
            return;
        m_out.writeStartElement(QStringLiteral("w:t"));
        m_out.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_out.writeCharacters(xmlText(pending));
        m_out.writeEndElement();
        pending.clear();
    };
    for (const QChar ch : r.text) {
        if (ch == u'\t') {
            flushText();
            m_out.writeEmptyElement(QStringLiteral("w:tab"));
        } else if (ch == QChar::LineSeparator || ch == u'\n') {
            flushText();
            m_out.writeEmptyElement(QStringLiteral("w:br"));
        } else {
            pending += ch;
        }
    }
    flushText();
    m_out.writeEndElement();
}

void DocxBody::runProperties(const QTextCharFormat &format)
{
    // The family from runStyle goes into all four script slots, so every script in the run uses
    // the same font.
    const RunStyle style = runStyle(format, m_baseFont);
    m_out.writeStartElement(QStringLiteral("w:rPr"));
    m_out.writeEmptyElement(QStringLiteral("w:rFonts"));
    for (const char *which : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        m_out.writeAttribute(QString::fromLatin1(which), xmlText(style.family));
    if (style.bold)
        m_out.writeEmptyElement(QStringLiteral("w:b"));
    if (style.italic)
        m_out.writeEmptyElement(QStringLiteral("w:i"));
    if (style.strikeOut)
        m_out.writeEmptyElement(QStringLiteral("w:strike"));
    if (style.colour.isValid())
        valueElement(m_out, QStringLiteral("w:color"), hexColour(style.colour));
    // Sizes are half-points, rounded and never below 1: 10.5 pt gives 21, a zero size gives 1;
    // szCs repeats it for complex scripts.
    const QString halfPoints = QString::number(std::max(1L, std::lround(style.pointSize * 2)));
    valueElement(m_out, QStringLiteral("w:sz"), halfPoints);
    valueElement(m_out, QStringLiteral("w:szCs"), halfPoints);
    if (style.underline)
        valueElement(m_out, QStringLiteral("w:u"), QStringLiteral("single"));
    if (style.position != RunStyle::Position::Normal)
        valueElement(m_out, QStringLiteral("w:vertAlign"),
                     style.position == RunStyle::Position::Superscript ? QStringLiteral("superscript")
                                                                       : QStringLiteral("subscript"));
    m_out.writeEndElement();
}

void DocxBody::picture(const QTextImageFormat &format)
{
    // Without a file there is nothing to embed, and no drawing id, media entry or relationship is
    // used up.
    const std::optional<PictureFile> file = pictureFile(m_doc, format);
    if (!file)
        return;  // nothing a document file could show
    // Pictures are shared by name: the first use stores media/imageN.ext, N one past the media
    // count, with an image relationship; later uses reuse that id.
    QString id = m_pictureRelationships.value(format.name());
    if (id.isEmpty()) {
        const QString path = QStringLiteral("media/image%1.%2").arg(m_media.size() + 1).arg(file->extension);
        m_media.append({QStringLiteral("word/") + path, file->body.bytes});
        id = addRelationship(QStringLiteral("image"), path, false);
        m_pictureRelationships.insert(format.name(), id);
    }
    // Extents are the pixel size times kEmuPerPixel, used for both wp:extent and the shape's a:ext
    // so the frame and the image agree.
    const QString cx = QString::number(file->size.width() * kEmuPerPixel);
    const QString cy = QString::number(file->size.height() * kEmuPerPixel);
    // Each drawing, even of a reused picture, takes the next id counting from 1, written to both
    // docPr and cNvPr.
    const QString drawingId = QString::number(m_nextDrawing++);

    m_out.writeStartElement(QStringLiteral("w:r"));
    m_out.writeStartElement(QStringLiteral("w:drawing"));
    m_out.writeStartElement(QStringLiteral("wp:inline"));
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        m_out.writeAttribute(QString::fromLatin1(distance), QStringLiteral("0"));
    m_out.writeEmptyElement(QStringLiteral("wp:extent"));
    m_out.writeAttribute(QStringLiteral("cx"), cx);
    m_out.writeAttribute(QStringLiteral("cy"), cy);
    m_out.writeEmptyElement(QStringLiteral("wp:docPr"));
    m_out.writeAttribute(QStringLiteral("id"), drawingId);
    m_out.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture ") + drawingId);
    m_out.writeStartElement(QStringLiteral("a:graphic"));
    m_out.writeStartElement(QStringLiteral("a:graphicData"));
    m_out.writeAttribute(QStringLiteral("uri"), kPic);
    m_out.writeStartElement(QStringLiteral("pic:pic"));
    m_out.writeStartElement(QStringLiteral("pic:nvPicPr"));
    m_out.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    m_out.writeAttribute(QStringLiteral("id"), drawingId);
    m_out.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture ") + drawingId);
    m_out.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    m_out.writeEndElement();  // nvPicPr
    m_out.writeStartElement(QStringLiteral("pic:blipFill"));
    m_out.writeEmptyElement(QStringLiteral("a:blip"));
    m_out.writeAttribute(QStringLiteral("r:embed"), id);
    m_out.writeStartElement(QStringLiteral("a:stretch"));
    m_out.writeEmptyElement(QStringLiteral("a:fillRect"));
    m_out.writeEndElement();  // stretch
    m_out.writeEndElement();  // blipFill
    m_out.writeStartElement(QStringLiteral("pic:spPr"));
    m_out.writeStartElement(QStringLiteral("a:xfrm"));
    m_out.writeEmptyElement(QStringLiteral("a:off"));
    m_out.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    m_out.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    m_out.writeEmptyElement(QStringLiteral("a:ext"));
    m_out.writeAttribute(QStringLiteral("cx"), cx);
    m_out.writeAttribute(QStringLiteral("cy"), cy);
    m_out.writeEndElement();  // xfrm
    m_out.writeStartElement(QStringLiteral("a:prstGeom"));
    m_out.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    m_out.writeEmptyElement(QStringLiteral("a:avLst"));
    m_out.writeEndElement();  // prstGeom
    m_out.writeEndElement();  // spPr
    m_out.writeEndElement();  // pic
    m_out.writeEndElement();  // graphicData
    m_out.writeEndElement();  // graphic
    m_out.writeEndElement();  // inline
    m_out.writeEndElement();  // drawing
    m_out.writeEndElement();  // r
}

void DocxBody::bookmarks(const QStringList &names)
{
    // Start and end are adjacent, so each bookmark marks a point, not a span; ids count from 0
    // across the whole body, table cells included.
    for (const QString &name : names) {
        const QString id = QString::number(m_nextBookmark++);
        m_out.writeEmptyElement(QStringLiteral("w:bookmarkStart"));
        m_out.writeAttribute(QStringLiteral("w:id"), id);
        m_out.writeAttribute(QStringLiteral("w:name"), xmlText(name));
        m_out.writeEmptyElement(QStringLiteral("w:bookmarkEnd"));
        m_out.writeAttribute(QStringLiteral("w:id"), id);
    }
}

void DocxBody::table(const QTextTable &table)
{
    // Column widths in twips for the width available here: the page's text width at top level, the
    // enclosing cell's width for a nested table.
    const QList<int> widths = m_tableColumns.widths(table, m_tableWidth);
    // Borders only when the frame has a positive width and a visible style; all six edges then get
    // the same thin single line.
    const bool bordered = table.format().border() > 0 && table.format().borderStyle() != QTextFrameFormat::BorderStyle_None;
    m_out.writeStartElement(QStringLiteral("w:tbl"));
    m_out.writeStartElement(QStringLiteral("w:tblPr"));
    m_out.writeEmptyElement(QStringLiteral("w:tblW"));
    // The table width is the sum of its columns, e.g. 2000, 3000 and 4000 give 9000 dxa.
    m_out.writeAttribute(QStringLiteral("w:w"), QString::number(std::accumulate(widths.begin(), widths.end(), 0)));
    m_out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    if (bordered) {
        m_out.writeStartElement(QStringLiteral("w:tblBorders"));
        for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            m_out.writeEmptyElement(QString::fromLatin1(side));
            m_out.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
            m_out.writeAttribute(QStringLiteral("w:sz"), QStringLiteral("4"));
            m_out.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            m_out.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        }
        m_out.writeEndElement();
    }
    m_out.writeEmptyElement(QStringLiteral("w:tblLayout"));
    m_out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
    m_out.writeStartElement(QStringLiteral("w:tblCellMar"));
    for (const char *side : {"w:left", "w:right"}) {
        m_out.writeEmptyElement(QString::fromLatin1(side));
        // Only the left and right cell margins are set, both from the table's padding.
        m_out.writeAttribute(QStringLiteral("w:w"), QString::number(cellPaddingTwips(table)));
        m_out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    }
    m_out.writeEndElement();
    m_out.writeEndElement();  // tblPr
    m_out.writeStartElement(QStringLiteral("w:tblGrid"));
    for (int width : widths) {
        m_out.writeEmptyElement(QStringLiteral("w:gridCol"));
        m_out.writeAttribute(QStringLiteral("w:w"), QString::number(width));
    }
    m_out.writeEndElement();
    for (int row = 0; row < table.rows(); ++row) {
        m_out.writeStartElement(QStringLiteral("w:tr"));
        for (int column = 0; column < table.columns(); ++column)
            cell(table, row, column, widths);
        m_out.writeEndElement();
    }
    m_out.writeEndElement();
    // Set last so the caller can tell the previous element was a table; a following paragraph or
    // the end of a cell clears it.
    m_lastWasTable = true;
}

void DocxBody::cell(const QTextTable &table, int row, int column, const QList<int> &widths)
{
    const QTextTableCell cell = table.cellAt(row, column);
    const GridPlace place = gridPlace(cell, row, column);
    // Places spanned sideways are skipped because the cell's w:gridSpan already takes their
    // columns; places below the first column of a downward merge still get their own w:tc.
    if (place == GridPlace::Covered)
        return;
    // Width is the sum of the spanned columns, clipped to the grid: column 1 with span 2 and
    // widths 2000, 3000, 4000 gives 7000.
    int width = 0;
    for (int c = column; c < std::min<int>(widths.size(), column + cell.columnSpan()); ++c)
        width += widths[c];
    m_out.writeStartElement(QStringLiteral("w:tc"));
    m_out.writeStartElement(QStringLiteral("w:tcPr"));
    m_out.writeEmptyElement(QStringLiteral("w:tcW"));
    m_out.writeAttribute(QStringLiteral("w:w"), QString::number(width));
    m_out.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    if (cell.columnSpan() > 1)
        valueElement(m_out, QStringLiteral("w:gridSpan"), QString::number(cell.columnSpan()));
    // A bare w:vMerge continues the merge from the row above; "restart" opens it on the merged
    // cell's first row.
    if (place == GridPlace::BelowOrigin)
        m_out.writeEmptyElement(QStringLiteral("w:vMerge"));
    else if (cell.rowSpan() > 1)
        valueElement(m_out, QStringLiteral("w:vMerge"), QStringLiteral("restart"));
    const QBrush background = cell.format().background();
    if (place == GridPlace::Origin && background.style() != Qt::NoBrush) {
        m_out.writeEmptyElement(QStringLiteral("w:shd"));
        m_out.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
        m_out.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        m_out.writeAttribute(QStringLiteral("w:fill"), hexColour(background.color()));
    }
    m_out.writeEndElement();  // tcPr
    if (place == GridPlace::Origin) {
        // Content is written only at the origin; m_tableWidth narrows to this cell's width while
        // its content is visited, so a nested table fits the cell, then is restored.
        const int outerWidth = std::exchange(m_tableWidth, width);
        m_lastWasTable = false;
        visitCell(cell, *this);
        m_tableWidth = outerWidth;
    }
    // Continuation cells have no content of their own, and a cell whose last item was a nested
    // table needs one more paragraph.
    if (place == GridPlace::BelowOrigin || m_lastWasTable)
        m_out.writeEmptyElement(QStringLiteral("w:p"));  // a cell ends with a paragraph
    m_lastWasTable = false;
    m_out.writeEndElement();  // tc
}

void DocxBody::sectionProperties()
{
    m_out.writeStartElement(QStringLiteral("w:sectPr"));
    // Header or footer references come first in sectPr and exist only when page numbers are shown.
    const bool numbered = m_pageSetup.pageNoVisible;
    if (numbered) {
        const QString kind = pageNumberPartKind(m_pageSetup);
        marginPart(kind, QStringLiteral("default"), pageNumberPart(kind, m_pageSetup.pageNoHAlign));
        // A title page gets an empty first-page part of the same kind, which w:titlePg below turns
        // on.
        if (m_pageSetup.titlePage)
            marginPart(kind, QStringLiteral("first"), emptyMarginPart(kind));
    }
    m_out.writeEmptyElement(QStringLiteral("w:pgSz"));
    m_out.writeAttribute(QStringLiteral("w:w"), QString::number(m_page.paper.width()));
    m_out.writeAttribute(QStringLiteral("w:h"), QString::number(m_page.paper.height()));
    if (m_page.paper.width() > m_page.paper.height())
        m_out.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
    m_out.writeEmptyElement(QStringLiteral("w:pgMar"));
    m_out.writeAttribute(QStringLiteral("w:top"), QString::number(m_page.top));
    m_out.writeAttribute(QStringLiteral("w:right"), QString::number(m_page.right));
    m_out.writeAttribute(QStringLiteral("w:bottom"), QString::number(m_page.bottom));
    m_out.writeAttribute(QStringLiteral("w:left"), QString::number(m_page.left));
    // Header and footer sit halfway into their margins: a 1440-twip top margin puts the header 720
    // twips from the edge.
    m_out.writeAttribute(QStringLiteral("w:header"), QString::number(m_page.top / 2));
    m_out.writeAttribute(QStringLiteral("w:footer"), QString::number(m_page.bottom / 2));
    m_out.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    m_out.writeEmptyElement(QStringLiteral("w:pgNumType"));
    m_out.writeAttribute(QStringLiteral("w:start"), QString::number(m_pageSetup.pageNoFirst));
    if (numbered && m_pageSetup.titlePage)
        m_out.writeEmptyElement(QStringLiteral("w:titlePg"));
    m_out.writeEndElement();
}

// A header or footer part and its reference from the section; `type` says which pages show it.
void DocxBody::marginPart(const QString &kind, const QString &type, const QByteArray &bytes)
{
    // Parts are numbered by position in m_parts: a default header becomes header1.xml and the
    // title page's part after it header2.xml.
    const QString file = kind + QString::number(m_parts.size() + 1) + QStringLiteral(".xml");
    // The relationship type equals kind, and the type suffix such as ".footer+xml" gives the
    // package the part's content type.
    m_parts.append({QStringLiteral("word/") + file, bytes, QLatin1Char('.') + kind + QStringLiteral("+xml")});
    m_out.writeEmptyElement(QStringLiteral("w:") + kind + QStringLiteral("Reference"));
    m_out.writeAttribute(QStringLiteral("w:type"), type);
    m_out.writeAttribute(QStringLiteral("r:id"), addRelationship(kind, file, false));
}

QString DocxBody::addRelationship(const QString &type, const QString &target, bool external)
{
    // Ids count up from rId10 in the order relationships are added, so the third is rId12; nothing
    // is deduplicated here.
    const QString id = QStringLiteral("rId%1").arg(kFirstBodyRelationship + m_relationships.size());
    m_relationships.append({id, type, target, external});
    return id;
}

} // namespace qv::writers
