/*
 * Builds the frameset and list pages of an HTML site from fixed templates and writes them into a
 * folder together with the chapter pages. Each page is made by filling the template's placeholders
 * one after another with replaceFirst. The frameset opens the start chapter's page, and the list
 * page holds the chapter list. The files are written in the order frameset, list, pages, and
 * writing stops at the first that fails.
 */
#include "studio/export/htmlsite.h"

#include "platform/core/ansitextfile.h"
#include "studio/export/chapterlist.h"
#include "studio/export/chapterpages.h"

namespace qv {

namespace {

// $title, $col and $first each appear once. $col stands just before a literal %, so a value of 20
// gives cols=20%,*.
const QString htmlFrameTemplate = QStringLiteral(
    "<HTML><HEAD><TITLE>Электронная книга</TITLE>"
    "<META http-equiv=Content-Type content=\"text/html; charset=Windows-1251\">"
    "<META content=\"$title\" name=description></HEAD>"
    "<FRAMESET rows=* cols=$col%,*><FRAME name=list src=\"menu.html\" FRAMEBORDER=1 SCROLLING=auto>"
    "<FRAME name=content src=\"$first.html\"></FRAMESET></HTML>");

// $punkts is replaced by the chapter list items inside the nav list.
const QString htmlMenuTemplate = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"
    "<html><head><title>Мой первый сайт</title>"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1251\">"
    "<LINK href=\"style.css\" TYPE=\"text/css\" rel=\"stylesheet\">"
    "<LINK href=\"menu.css\" TYPE=\"text/css\" rel=\"stylesheet\"></head>"
    "<body><div id=\"left\"><ul id=\"nav\">$punkts</ul></div></body></html>");

// The description is the default book title, whatever the book's title is.
const QString untitled = QStringLiteral("Без названия");
// The list frame's width in percent, put in front of the template's % sign.
const QString listFrameWidthPercent = QStringLiteral("20");

// Replaces the first occurrence only: what replaces an earlier placeholder may itself hold a
// later placeholder's text.
QString replaceFirst(QString text, const QString &placeholder, const QString &value)
{
    // A text without the placeholder comes back unchanged.
    const qsizetype at = text.indexOf(placeholder);
    return at < 0 ? text : text.replace(at, placeholder.size(), value);
}

} // namespace

QString htmlFramePage(const QList<ChapterRecord> &chapters)
{
    QString page = replaceFirst(htmlFrameTemplate, QStringLiteral("$title"), untitled);
    page = replaceFirst(page, QStringLiteral("$col"), listFrameWidthPercent);
    // For a start page id of 5, $first becomes 5 and the content frame's source reads 5.html.
    return replaceFirst(page, QStringLiteral("$first"), QString::number(startPageId(chapters)));
}

QString htmlMenuPage(const QList<ChapterRecord> &chapters)
{
    return replaceFirst(htmlMenuTemplate, QStringLiteral("$punkts"), chapterListHtml(chapters, siteListItem));
}

void writeHtmlSite(const QString &folder, const QList<ChapterRecord> &chapters)
{
    writeAnsiTextFile(folder + QLatin1Char('/') + text::exports::htmlFramePageName, {htmlFramePage(chapters)});
    writeAnsiTextFile(folder + QLatin1Char('/') + text::exports::htmlMenuPageName, {htmlMenuPage(chapters)});
    // No encoding is passed here, unlike the help project's pages.
    writeChapterPages(folder, chapters);
}

} // namespace qv
