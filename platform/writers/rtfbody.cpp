/*
 * Walks the document through the visitor callbacks and appends RTF control words to one byte
 * array. Fonts and colours are numbered as they are met. A paragraph stays open after its runs
 * until the next paragraph, a table row or the end closes it, so that a cell's last paragraph can
 * end with \cell instead of \par. The constructor does all the work, and the accessors only read
 * its results.
 */
#include "platform/writers/rtfbody.h"

#include "platform/content/contentrecords.h"
#include "platform/content/picturestore.h"
#include "platform/writers/paragraphlayout.h"
#include "platform/writers/picturefile.h"
#include "platform/writers/rtftext.h"
#include "platform/writers/runstyle.h"
#include "platform/writers/tablegrid.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace qv::writers {

namespace {

constexpr int kHexBytesPerLine = 64;

QByteArray number(int value) { return QByteArray::number(value); }

// Alignment control words by Alignment.
const char *const kAlignmentWords[] = {"\\ql", "\\qc", "\\qr", "\\qj"};

// Each chunk starts with a newline, so the hex begins on its own line after the picture's control
// words.
QByteArray hexLines(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += kHexBytesPerLine)
        out += '\n' + bytes.mid(at, kHexBytesPerLine).toHex();
    return out;
}

} // namespace

RtfBody::RtfBody(const QTextDocument &doc, const QFont &baseFont, int textWidth)
    : m_doc(doc), m_baseFont(baseFont), m_tableWidth(textWidth), m_tableColumns(doc, baseFont, textWidth), m_fonts{baseFont.family()}
{
    visitFrame(*doc.rootFrame(), *this);
    // This closes the last paragraph, which paragraph() leaves open.
    endParagraph();
}

void RtfBody::paragraph(const QTextBlock &block)
{
    endParagraph();
    const QTextBlockFormat format = block.blockFormat();
    // \pard and \plain reset the paragraph and character formatting, so nothing carries over from
    // the previous paragraph.
    m_out += "\n\\pard\\plain";
    if (m_cellDepth > 0)
        m_out += "\\intbl";
    const ParagraphLayout layout = paragraphLayout(block);
    m_out += kAlignmentWords[int(layout.alignment)];
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out += "\\pagebb";
    if (layout.left != 0)
        m_out += "\\li" + number(layout.left);
    if (layout.firstLine != 0)
        m_out += "\\fi" + number(layout.firstLine);
    if (layout.before > 0)
        m_out += "\\sb" + number(layout.before);
    if (layout.after > 0)
        m_out += "\\sa" + number(layout.after);
    if (isHorizontalLine(block))
        m_out += "\\brdrb\\brdrs\\brdrw10\\brsp20";
    // The space ends the last control word before the text begins.
    m_out += ' ';
    bookmarks(emptyParagraphAnchors(block));
    if (block.textList())
        textRun(listMarker(block) + QLatin1Char('\t'), block.charFormat());
    for (const RunGroup &group : runGroups(block))
        runGroup(group);
    // The paragraph is left open so that a table row can close it with \cell.
    m_paragraphOpen = true;
    // A break after the paragraph closes it at once; the next endParagraph() then adds nothing.
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
        endParagraph();
        m_out += "\\page";
    }
}

void RtfBody::endParagraph()
{
    if (m_paragraphOpen)
        m_out += "\\par";
    m_paragraphOpen = false;
}

void RtfBody::table(const QTextTable &table)
{
    // Inside a cell, a table is written as its cells' paragraphs, each merged cell once from its
    // origin. The depth keeps these paragraphs marked \intbl.
    if (m_cellDepth > 0) {
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                if (gridPlace(cell, row, column) == GridPlace::Origin)
                    visitCell(cell, *this);
            }
        }
        return;
    }
    endParagraph();
    const QList<int> widths = m_tableColumns.widths(table, m_tableWidth);
    for (int row = 0; row < table.rows(); ++row)
        tableRow(table, row, widths);
}

void RtfBody::tableRow(const QTextTable &table, int row, const QList<int> &widths)
{
    const QTextTableFormat format = table.format();
    // A border needs both a width and a style; every cell then gets the same thin single border on
    // all four sides.
    const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
    // \trgaph is half the space between cells, here the cell padding; \trleft0 starts the row at
    // the margin.
    m_out += "\n\\trowd\\trgaph" + number(cellPaddingTwips(table)) + "\\trleft0";
    QList<QTextTableCell> cells;
    QList<GridPlace> places;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        const GridPlace place = gridPlace(cell, row, column);
        if (place == GridPlace::Covered)
            continue;
        // In a vertical merge, the top cell carries \clvmgf and each cell below it carries
        // \clvmrg.
        if (place == GridPlace::Origin && cell.rowSpan() > 1)
            m_out += "\\clvmgf";
        else if (place == GridPlace::BelowOrigin)
            m_out += "\\clvmrg";
        if (bordered)
            m_out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        const QBrush background = cell.format().background();
        if (background.style() != Qt::NoBrush)
            m_out += "\\clcbpat" + number(colourIndex(background.color()));
        // \cellx is the cell's right edge, the sum of the widths to the end of its span: with
        // widths 2000 and 3000, a cell spanning both ends at 5000.
        int edge = 0;
        for (int c = 0; c < std::min<int>(widths.size(), column + cell.columnSpan()); ++c)
            edge += widths[c];
        m_out += "\\cellx" + number(edge);
        cells << cell;
        places << place;
    }
    for (qsizetype k = 0; k < cells.size(); ++k) {
        // Only the origin holds content; a cell below it is written empty.
        if (places[k] == GridPlace::Origin) {
            ++m_cellDepth;
            visitCell(cells[k], *this);
            --m_cellDepth;
        }
        // \cell closes a paragraph left open by the content; an empty cell needs a paragraph of
        // its own.
        if (m_paragraphOpen)
            m_out += "\\cell";
        else
            m_out += "\n\\pard\\plain\\intbl\\cell";
        m_paragraphOpen = false;
    }
    m_out += "\\row";
}

void RtfBody::runGroup(const RunGroup &group)
{
    if (!group.href.isEmpty()) {
        // A bookmark's name is a field argument, where a quote or a backslash is escaped by a
        // backslash; an address takes a quote only as %22.
        QString target = group.href;
        QByteArray instruction;
        // A leading # marks a bookmark. RTF escapes the doubled backslash, so the field reads \l
        // and the link goes to that bookmark.
        if (target.startsWith(QLatin1Char('#'))) {
            target = target.mid(1).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            instruction = "HYPERLINK \\\\l \"" + rtfText(target) + '"';
        } else {
            instruction = "HYPERLINK \"" + rtfText(target.replace(QLatin1Char('"'), QStringLiteral("%22"))) + '"';
        }
        // The field result holds the visible runs; the three closing braces written after them end
        // this group, \fldrslt and the field.
        m_out += "{\\field{\\*\\fldinst{" + instruction + "}}{\\fldrslt{";
    }
    for (const Run &run : group.runs) {
        bookmarks(run.format.anchorNames());
        if (run.isPicture())
            picture(run.format.toImageFormat());
        else
            textRun(run.text, run.format);
    }
    if (!group.href.isEmpty())
        m_out += "}}}";
}

void RtfBody::textRun(const QString &text, const QTextCharFormat &format)
{
    const RunStyle style = runStyle(format, m_baseFont);
    m_out += "{\\f" + number(fontIndex(style.family));
    // \fs is in half points, so 10.5 points gives 21.
    m_out += "\\fs" + number(std::max(1, qRound(style.pointSize * 2)));
    if (style.bold)
        m_out += "\\b";
    if (style.italic)
        m_out += "\\i";
    if (style.underline)
        m_out += "\\ul";
    if (style.strikeOut)
        m_out += "\\strike";
    if (style.colour.isValid())
        m_out += "\\cf" + number(colourIndex(style.colour));
    if (style.position == RunStyle::Position::Superscript)
        m_out += "\\super";
    else if (style.position == RunStyle::Position::Subscript)
        m_out += "\\sub";
    m_out += ' ' + rtfText(text) + '}';
}

void RtfBody::picture(const QTextImageFormat &format)
{
    const std::optional<PictureFile> file = pictureFile(m_doc, format);
    if (!file)
        return;
    QByteArray kind = "\\pngblip";
    QByteArray bytes = file->body.bytes;
    // JPEG and PNG go in as stored. Any other format is decoded and encoded again as PNG, and it
    // is dropped if that yields no bytes.
    if (file->extension == QLatin1String("jpg")) {
        kind = "\\jpegblip";
    } else if (file->extension != QLatin1String("png")) {
        bytes = encodePicture(content::decodePicture(file->body, content::kMaxPicturePixels), "png").bytes;
        if (bytes.isEmpty())
            return;
    }
    const QSize size = file->size;
    // \picw and \pich give pixels, and the goals give the shown size in twips, so a 100-pixel
    // width becomes \picwgoal1500.
    m_out += "{\\pict" + kind + "\\picw" + number(size.width()) + "\\pich" + number(size.height())
             + "\\picwgoal" + number(size.width() * kTwipsPerPixel) + "\\pichgoal" + number(size.height() * kTwipsPerPixel)
             + hexLines(bytes) + '}';
}

void RtfBody::bookmarks(const QStringList &names)
{
    for (const QString &name : names) {
        const QByteArray text = rtfText(name);
        m_out += "{\\*\\bkmkstart " + text + "}{\\*\\bkmkend " + text + '}';
    }
}

int RtfBody::fontIndex(const QString &family)
{
    return indexOrAppend(m_fonts, family);
}

int RtfBody::colourIndex(const QColor &colour)
{
    // Colours are compared as RGB. The index is shifted by one because the table's entry 0, empty
    // before the first semicolon, is the automatic colour.
    return indexOrAppend(m_colours, colour.toRgb()) + 1;
}

} // namespace qv::writers
