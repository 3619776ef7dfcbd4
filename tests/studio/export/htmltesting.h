#pragma once
// Books with pictures for the HTML tests, and what the tests read back from a folder.

#include "book/bookfile.h"
#include "tests/support/contentfixtures.h"
#include "tests/support/filebytes.h"
#include "tests/support/printtext.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

namespace qv::test {

// A chapter's content stream: a paragraph of text, then the picture when one is given.
QByteArray chapterWithPicture(const QString &text, const QByteArray &png);
// Chapters of the given levels, ids and titles, each with the text "Текст <id>".
QList<ChapterRecord> chaptersOf(const QList<qint32> &levels, const QList<qint32> &ids, const QStringList &titles);

// A chapter's content stream: a paragraph of text carrying the bookmarks, then one paragraph
// per link, "go <target>", to each target.
QByteArray chapterWithLinks(const QString &text, const QStringList &bookmarks, const QStringList &targets);

// A link on a page of a folder that stays in the folder (its target has no scheme).
struct PageLink {
    QString page;
    QString href;
};
// The links of every HTML page in the folder, by page name, in document order.
QList<PageLink> localLinks(const QString &folder);
// Whether the link leads to a page of the folder and, when it names a bookmark, to a bookmark
// of that name on that page, as a browser reads the pages.
bool leadsSomewhere(const QString &folder, const PageLink &link);

// The names of the files in the folder, sorted.
QStringList filesIn(const QString &folder);
// An HTML page's text, decoded by the charset it declares (UTF-8 or Windows-1251).
QString pageString(const QByteArray &html);
// The plain text (without the blanks a browser does not show at its ends) and the title of an
// HTML page.
QString pageText(const QByteArray &html);
QString pageTitle(const QByteArray &html);

} // namespace qv::test
