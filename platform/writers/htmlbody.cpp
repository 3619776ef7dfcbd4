/*
 * Walks a QTextDocument through the DocumentVisitor callbacks and appends HTML to m_html, so the
 * whole body is ready once the constructor returns. paragraph and table are the two entry points.
 * enterList keeps m_lists, the stack of open lists, in step with each paragraph. Every <li> is
 * left open until the next paragraph, a table, the end of a cell or the end of the document closes
 * it. Runs are grouped by link and styled through HtmlStyling, while pictures are named once per
 * image name and collected in m_pictures for the caller to save.
 */
#include "platform/writers/htmlbody.h"

#include "platform/writers/picturefile.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace qv::writers {

namespace {

// Written as the cellpadding attribute of every table, in pixels.
constexpr int kCellPadding = 4;

QString listTag(const QTextList *list)
{
    return isNumberedList(list->format().style()) ? QStringLiteral("ol") : QStringLiteral("ul");
}

// The HTML type value for a list style; an empty result writes no type attribute, leaving the
// browser's default for <ol> or <ul>.
QString listType(int style)
{
    switch (style) {
    case QTextListFormat::ListLowerAlpha: return QStringLiteral("a");
    case QTextListFormat::ListUpperAlpha: return QStringLiteral("A");
    case QTextListFormat::ListLowerRoman: return QStringLiteral("i");
    case QTextListFormat::ListUpperRoman: return QStringLiteral("I");
    case QTextListFormat::ListCircle: return QStringLiteral("circle");
    case QTextListFormat::ListSquare: return QStringLiteral("square");
    case QTextListFormat::ListDisc: return QStringLiteral("disc");
    default: return QString();
    }
}

// As wide as the editor lays the table out: a share of the page's width or a width of its own;
// without either, as wide as its text.
QString widthAttribute(const QTextLength &width)
{
    switch (width.type()) {
    case QTextLength::PercentageLength:
        return QStringLiteral(" width=\"%1%\"").arg(qRound(width.rawValue()));
    case QTextLength::FixedLength:
        return QStringLiteral(" width=\"%1\"").arg(qRound(width.rawValue()));
    default:
        return QString();
    }
}

// Line separators and newlines become <br>, and tabs become a character reference. Other
// characters below U+0020 are dropped, and the rest is escaped one character at a time.
QString textHtml(const QString &text)
{
    QString html;
    for (const QChar ch : text) {
        if (ch == QChar::LineSeparator || ch == u'\n')
            html += QStringLiteral("<br>");
        else if (ch == u'\t')
            html += QStringLiteral("&#9;");
        else if (ch.unicode() >= 0x20)
            html += QString(ch).toHtmlEscaped();
    }
    return html;
}

} // namespace

HtmlBody::HtmlBody(const QTextDocument &doc, HtmlStyling &styling, const QFont &baseFont, const QString &picturePrefix,
                   const std::function<bool(const QString &)> &taken,
                   const std::function<QString(const QString &)> &linkTarget)
    : m_doc(doc), m_styling(styling), m_baseFont(baseFont), m_picturePrefix(picturePrefix), m_taken(taken),
      m_linkTarget(linkTarget)
{
    // Once the walk ends, no later paragraph will close the last open item and list, so they are
    // closed here.
    visitFrame(*doc.rootFrame(), *this);
    closeLists();
}

void HtmlBody::closeInnermostList()
{
    // Ends the open item before its list, keeping the rule that each list in m_lists has one item
    // open.
    m_html += QStringLiteral("</li>\n</%1>\n").arg(listTag(m_lists.takeLast()));
}

void HtmlBody::closeLists()
{
    while (!m_lists.isEmpty())
        closeInnermostList();
}

void HtmlBody::enterList(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    if (!list) {
        closeLists();
        return;
    }
    const int indent = list->format().indent();
    // Closes lists from the innermost out while they are other lists indented as deep as this one
    // or deeper; a shallower open list stays open. For example, with lists open at indent 1 and 2,
    // a paragraph of a different list at indent 2 closes the inner one and nests inside the outer
    // one's item.
    while (!m_lists.isEmpty() && m_lists.last() != list && m_lists.last()->format().indent() >= indent)
        closeInnermostList();
    // The paragraph continues the innermost open list, so only its previous item ends; paragraph
    // then opens the new <li>.
    if (!m_lists.isEmpty() && m_lists.last() == list) {
        m_html += QStringLiteral("</li>\n");
        return;
    }
    // A deeper list goes inside the open item of the list around it.
    const QString tag = listTag(list);
    const QString type = listType(list->format().style());
    m_html += QLatin1Char('<') + tag;
    if (!type.isEmpty())
        m_html += QStringLiteral(" type=\"%1\"").arg(type);
    // A list that goes on after other paragraphs counts on from where it stopped.
    const int number = list->itemNumber(block);
    // itemNumber is zero-based: a list resumed at its fourth item (number 3) gets start="4", while
    // its first item needs no start.
    if (tag == QLatin1String("ol") && number > 0)
        m_html += QStringLiteral(" start=\"%1\"").arg(number + 1);
    m_html += QStringLiteral(">\n");
    m_lists.append(list);
}

void HtmlBody::paragraph(const QTextBlock &block)
{
    enterList(block);
    // After enterList, any open list means this paragraph is an item of the innermost one.
    const bool listItem = !m_lists.isEmpty();
    if (isHorizontalLine(block)) {
        // Inside a list, a rule still opens an <li>, which stays open like any item; outside a
        // list, the <hr> stands alone.
        m_html += listItem ? QStringLiteral("<li><hr>") : QStringLiteral("<hr>\n");
        return;
    }
    const QString tag = listItem ? QStringLiteral("li") : QStringLiteral("p");
    m_html += QLatin1Char('<') + tag + m_styling.paragraphAttributes(block.blockFormat()) + QLatin1Char('>');
    anchors(emptyParagraphAnchors(block));
    const QList<RunGroup> groups = runGroups(block);
    for (const RunGroup &group : groups)
        runGroup(group);
    if (groups.isEmpty())
        m_html += QStringLiteral("&nbsp;");  // an empty paragraph keeps its line
    // A list item stays open: a deeper list that follows goes inside it.
    if (!listItem)
        m_html += QStringLiteral("</p>\n");
}

void HtmlBody::table(const QTextTable &table)
{
    // Open lists end before a table, so the table never sits inside an <li>.
    closeLists();
    const QTextTableFormat format = table.format();
    // Borders are all or nothing: any positive width with a visible style writes border="1".
    const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
    m_html += QStringLiteral("<table border=\"%1\" cellspacing=\"0\" cellpadding=\"%2\"%3>\n")
                  .arg(bordered ? 1 : 0)
                  .arg(kCellPadding)
                  .arg(widthAttribute(format.width()));
    for (int row = 0; row < table.rows(); ++row) {
        m_html += QStringLiteral("<tr>");
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // Only the top-left slot of a merged cell writes a <td>; the slots it covers are
            // skipped, and the rowspan and colspan stand for them.
            if (gridPlace(cell, row, column) != GridPlace::Origin)
                continue;
            m_html += QStringLiteral("<td");
            if (cell.rowSpan() > 1)
                m_html += QStringLiteral(" rowspan=\"%1\"").arg(cell.rowSpan());
            if (cell.columnSpan() > 1)
                m_html += QStringLiteral(" colspan=\"%1\"").arg(cell.columnSpan());
            const QBrush background = cell.format().background();
            if (background.style() != Qt::NoBrush)
                m_html += QStringLiteral(" bgcolor=\"%1\"").arg(background.color().name());
            m_html += QStringLiteral(">\n");
            visitCell(cell, *this);
            // Lists opened inside the cell are closed before </td>, so no list spans two cells.
            closeLists();
            m_html += QStringLiteral("</td>");
        }
        m_html += QStringLiteral("</tr>\n");
    }
    m_html += QStringLiteral("</table>\n");
}

void HtmlBody::runGroup(const RunGroup &group)
{
    // m_linkTarget turns the stored href into the address that is written, which is then escaped
    // for the attribute.
    if (!group.href.isEmpty())
        m_html += QStringLiteral("<a href=\"%1\">").arg(m_linkTarget(group.href).toHtmlEscaped());
    for (const Run &run : group.runs) {
        anchors(run.format.anchorNames());
        if (run.isPicture()) {
            picture(run.format.toImageFormat());
            continue;
        }
        const RunStyle style = runStyle(run.format, m_baseFont);
        m_html += m_styling.openRun(style) + textHtml(run.text) + m_styling.closeRun(style);
    }
    if (!group.href.isEmpty())
        m_html += QStringLiteral("</a>");
}

void HtmlBody::picture(const QTextImageFormat &format)
{
    const std::optional<PictureFile> file = pictureFile(m_doc, format);
    if (!file)
        return;
    // A picture name seen before reuses its file; only a new name draws a number and adds its
    // bytes to m_pictures.
    QString fileName = m_pictureFiles.value(format.name());
    if (fileName.isEmpty()) {
        // The number rises past every name m_taken reports: with prefix "img" and img1.png taken,
        // the first picture becomes img2.png. m_nextPicture only grows, so no number is used
        // twice, even across extensions.
        do {
            fileName = m_picturePrefix + QString::number(m_nextPicture++) + QLatin1Char('.') + file->extension;
        } while (m_taken(fileName));
        m_pictureFiles.insert(format.name(), fileName);
        m_pictures.append({fileName, file->body.bytes});
    }
    // Width and height come from the PictureFile's size.
    m_html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\">")
                  .arg(fileName.toHtmlEscaped())
                  .arg(file->size.width())
                  .arg(file->size.height());
}

void HtmlBody::anchors(const QStringList &names)
{
    for (const QString &name : names)
        m_html += QStringLiteral("<a name=\"%1\"></a>").arg(name.toHtmlEscaped());
}

} // namespace qv::writers
