#pragma once
// The chapter list of the HTML site's list page and of the HTML Help contents: one item per
// chapter in tree order, nested by level with "<ul>" and "</ul>". Each chapter's page is named
// after its chapter id. Titles are escaped, so a title with "<", "&" or a quote stays text, and
// its characters outside the ANSI code page the list is written in become character references.

#include "book/bookfile.h"

#include <QString>

namespace qv {

struct ChapterList {
    QString listHtml;
    qint32 listDepth = 0;
};

// Appends the item of a node at `level` (0 = top level), called for the nodes in tree order:
// one "<ul>" when the node is deeper than the list (a node is at most one level deeper than the
// one before it), "</ul>" for each level it is shallower. The list is not closed at the end.
void insertRazdel(ChapterList &list, qint32 level, const QString &item);

// "<id>.html"
QString chapterPageName(qint32 id);

// The list page's item: a link opening the chapter's page in the content frame.
QString siteListItem(const ChapterRecord &chapter);
// The contents file's item: the chapter's title and page.
QString helpContentsItem(const ChapterRecord &chapter);

// The whole list of the chapters, built from an empty list.
QString chapterListHtml(const QList<ChapterRecord> &chapters, QString (*item)(const ChapterRecord &));

// The chapter id of the page a site or help file opens on: chapter 0's page when the book still
// has chapter 0, otherwise the first chapter's, so it never names a page that is not written.
qint32 startPageId(const QList<ChapterRecord> &chapters);

} // namespace qv
