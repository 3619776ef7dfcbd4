/*
 * Builds the nested HTML chapter lists. Each chapter becomes an item through the formatter passed
 * to chapterListHtml, and insertRazdel places the items in a ChapterList whose depth follows the
 * chapters' levels.
 */
#include "studio/export/chapterlist.h"

#include "platform/core/ansicodepage.h"
#include "platform/core/ansitextfile.h"

#include <algorithm>

namespace qv {

namespace {

// A title as HTML text: markup characters escaped, and characters the ANSI code page lacks as
// character references, so the list written in that code page still shows them.
QString htmlText(const QString &title)
{
    // Escaping comes first: done afterwards, it would turn the '&' of each character reference
    // into "&amp;".
    return withCharacterReferences(title.toHtmlEscaped());
}

} // namespace

void insertRazdel(ChapterList &list, qint32 level, const QString &item)
{
    // Only one level is opened per call, so this relies on levels rising by at most one; at depth
    // 2, an item at level 0 closes two lists.
    if (level > list.listDepth) {
        list.listHtml += QLatin1String("<ul>");
        ++list.listDepth;
    }
    while (level < list.listDepth) {
        list.listHtml += QLatin1String("</ul>");
        --list.listDepth;
    }
    list.listHtml += item;
}

QString chapterPageName(qint32 id) { return QString::number(id) + QLatin1String(".html"); }

QString siteListItem(const ChapterRecord &chapter)
{
    return QLatin1String("<li><a href=\"") + chapterPageName(chapter.id) + QLatin1String("\" target=\"content\">")
           + htmlText(chapter.title) + QLatin1String("</a></li>");
}

QString helpContentsItem(const ChapterRecord &chapter)
{
    // Only the contents item passes the title through controlsAsBlanks; the site item uses the
    // title as it is.
    return QLatin1String("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"")
           + htmlText(controlsAsBlanks(chapter.title)) + QLatin1String("\"><param name=\"Local\" value=\"")
           + chapterPageName(chapter.id) + QLatin1String("\"></OBJECT></LI>");
}

QString chapterListHtml(const QList<ChapterRecord> &chapters, QString (*item)(const ChapterRecord &))
{
    ChapterList list;
    for (const ChapterRecord &chapter : chapters)
        insertRazdel(list, chapter.level, item(chapter));
    return list.listHtml;
}

qint32 startPageId(const QList<ChapterRecord> &chapters)
{
    const bool hasChapterZero =
        std::any_of(chapters.begin(), chapters.end(), [](const ChapterRecord &c) { return c.id == 0; });
    // Ids 3, 0, 5 give 0; ids 3, 5 give 3; an empty list gives 0.
    return hasChapterZero || chapters.isEmpty() ? 0 : chapters.first().id;
}

} // namespace qv
