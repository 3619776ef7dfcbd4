#include "platform/writers/htmlbody.h"

#include "platform/writers/picturefile.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace qv::writers {

namespace {

constexpr int kCellPadding = 4;

QString listTag(const QTextList *list)
{
    return isNumberedList(list->format().style()) ? QStringLiteral("ol") : QStringLiteral("ul");
}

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
                   const std::function<bool(const QString &)> &taken)
    : m_doc(doc), m_styling(styling), m_baseFont(baseFont), m_picturePrefix(picturePrefix), m_taken(taken)
{
    visitFrame(*doc.rootFrame(), *this);
    enterList(nullptr);
}

void HtmlBody::enterList(const QTextList *list)
{
    if (list == m_list)
        return;
    if (m_list)
        m_html += QStringLiteral("</%1>\n").arg(listTag(m_list));
    m_list = list;
    if (m_list) {
        const QString type = listType(m_list->format().style());
        m_html += QLatin1Char('<') + listTag(m_list);
        if (!type.isEmpty())
            m_html += QStringLiteral(" type=\"%1\"").arg(type);
        m_html += QStringLiteral(">\n");
    }
}

void HtmlBody::paragraph(const QTextBlock &block)
{
    enterList(block.textList());
    if (isHorizontalLine(block)) {
        m_html += QStringLiteral("<hr>\n");
        return;
    }
    const QString tag = m_list ? QStringLiteral("li") : QStringLiteral("p");
    m_html += QLatin1Char('<') + tag + m_styling.paragraphAttributes(block.blockFormat()) + QLatin1Char('>');
    anchors(emptyParagraphAnchors(block));
    const QList<RunGroup> groups = runGroups(block);
    for (const RunGroup &group : groups)
        runGroup(group);
    if (groups.isEmpty())
        m_html += QStringLiteral("&nbsp;");  // an empty paragraph keeps its line
    m_html += QStringLiteral("</") + tag + QStringLiteral(">\n");
}

void HtmlBody::table(const QTextTable &table)
{
    enterList(nullptr);
    const QTextTableFormat format = table.format();
    const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
    m_html += QStringLiteral("<table border=\"%1\" cellspacing=\"0\" cellpadding=\"%2\">\n")
                  .arg(bordered ? 1 : 0)
                  .arg(kCellPadding);
    for (int row = 0; row < table.rows(); ++row) {
        m_html += QStringLiteral("<tr>");
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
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
            enterList(nullptr);
            m_html += QStringLiteral("</td>");
        }
        m_html += QStringLiteral("</tr>\n");
    }
    m_html += QStringLiteral("</table>\n");
}

void HtmlBody::runGroup(const RunGroup &group)
{
    if (!group.href.isEmpty())
        m_html += QStringLiteral("<a href=\"%1\">").arg(group.href.toHtmlEscaped());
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
    QString fileName = m_pictureFiles.value(format.name());
    if (fileName.isEmpty()) {
        do {
            fileName = m_picturePrefix + QString::number(m_nextPicture++) + QLatin1Char('.') + file->extension;
        } while (m_taken(fileName));
        m_pictureFiles.insert(format.name(), fileName);
        m_pictures.append({fileName, file->body.bytes});
    }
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
