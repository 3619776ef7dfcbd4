/*
 * Writes one HTML page per chapter in two passes. The first pass loads each chapter, records where
 * every bookmark lives, and at once writes the pages that link only to their own bookmarks. The
 * second pass loads the other chapters again and writes them with links to other chapters'
 * bookmarks pointed at the page that holds them.
 */
#include "studio/export/chapterpages.h"

#include "platform/content/contentstream.h"
#include "platform/writers/documentwalk.h"
#include "studio/export/chapterlist.h"
#include "studio/normaltext.h"

#include <QHash>
#include <QTextDocument>
#include <algorithm>

namespace qv {

namespace {

void loadChapter(QTextDocument &doc, const ChapterRecord &chapter, const QFont &normalText)
{
    doc.setDefaultFont(normalText);
    LoadRVFFromStream(doc, chapter.content);  // a damaged chapter gives what could be read
}

void writeChapterPage(const QString &folder, const ChapterRecord &chapter, const QTextDocument &doc,
                      const QFont &normalText, HtmlWriter::Encoding encoding,
                      const std::function<QString(const QString &)> &linkTarget)
{
    // For chapter 7 the pictures start with "img7_" and the page is "7.html" in `folder`.
    const QString picturePrefix = QStringLiteral("img%1_").arg(chapter.id);
    HtmlWriter writer(HtmlWriter::Kind::Simple, chapter.title, normalText, encoding, picturePrefix);
    writer.setLinkTargets(linkTarget);
    writer.save(doc, folder + QLatin1Char('/') + chapterPageName(chapter.id));
}

} // namespace

void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters, HtmlWriter::Encoding encoding)
{
    const QFont normalText = normalTextFont();
    const auto unchanged = [](const QString &target) { return target; };
    // The page of each bookmark: the first chapter's, in tree order, that has it. A page whose
    // links go to bookmarks of other chapters is written once every chapter was read.
    QHash<QString, qint32> bookmarkPages;
    QList<qsizetype> linkingElsewhere;
    for (qsizetype k = 0; k < chapters.size(); ++k) {
        QTextDocument doc;
        loadChapter(doc, chapters[k], normalText);
        const writers::Bookmarks bookmarks = writers::bookmarksOf(doc);
        for (const QString &name : bookmarks.names) {
            // A bookmark name found in several chapters keeps the first chapter's id.
            if (!bookmarkPages.contains(name))
                bookmarkPages.insert(name, chapters[k].id);
        }
        const bool elsewhere = std::any_of(bookmarks.linked.begin(), bookmarks.linked.end(),
                                           [&](const QString &name) { return !bookmarks.names.contains(name); });
        // The document is not kept, so a deferred chapter is loaded a second time below.
        if (elsewhere)
            linkingElsewhere << k;
        else
            writeChapterPage(folder, chapters[k], doc, normalText, encoding, unchanged);
    }
    for (qsizetype k : linkingElsewhere) {
        QTextDocument doc;
        loadChapter(doc, chapters[k], normalText);
        const QStringList own = writers::bookmarksOf(doc).names;
        writeChapterPage(folder, chapters[k], doc, normalText, encoding, [&](const QString &target) {
            const QString name = target.mid(1);
            // Links that are not "#name", names the chapter has itself, and names found in no
            // chapter stay as they are; "#glava2", held first by chapter 1, becomes
            // "1.html#glava2".
            if (!target.startsWith(QLatin1Char('#')) || own.contains(name) || !bookmarkPages.contains(name))
                return target;
            return chapterPageName(bookmarkPages.value(name)) + target;
        });
    }
}

} // namespace qv
