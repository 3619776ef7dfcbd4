/*
 * Builds chapter content streams with text, pictures, bookmarks and links for the HTML export
 * tests, and reads exported pages back. Content is made by composing a QTextDocument and storing
 * it with SaveRVFToStream. Pages are read by decoding their bytes with pageString and loading them
 * as HTML into a QTextDocument, so the tests see what rich-text parsing of each page yields.
 * localLinks gathers the relative hrefs of every page in a folder, and leadsSomewhere checks each
 * one against the files and anchor names found the same way.
 */
#include "htmltesting.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/core/ansicodepage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qv::test {

QByteArray chapterWithPicture(const QString &text, const QByteArray &png)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(text);
    // An empty png means no picture, which is how chaptersOf makes text-only chapters.
    if (!png.isEmpty())
        cursor.insertImage(addPicture(doc, {"png", png}));
    return SaveRVFToStream(doc);
}

QList<ChapterRecord> chaptersOf(const QList<qint32> &levels, const QList<qint32> &ids, const QStringList &titles)
{
    QList<ChapterRecord> chapters;
    // levels, ids and titles are read at the same index, so ids and titles must be at least as
    // long as levels.
    for (qsizetype k = 0; k < levels.size(); ++k)
        chapters.append({levels[k], ids[k], titles[k], chapterWithPicture(QStringLiteral("Текст %1").arg(ids[k]), {})});
    return chapters;
}

QByteArray chapterWithLinks(const QString &text, const QStringList &bookmarks, const QStringList &targets)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat marked;
    marked.setAnchor(true);
    marked.setAnchorNames(bookmarks);
    cursor.insertText(text, marked);
    for (const QString &target : targets) {
        // Each link gets its own paragraph with a fresh block and char format, so neither the
        // bookmarks nor the previous link carry over.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(target);
        cursor.insertText(QStringLiteral("go ") + target, link);
    }
    return SaveRVFToStream(doc);
}

namespace {

// The page as a browser reads it, by the charset it declares.
void readPage(QTextDocument &doc, const QString &file)
{
    doc.setHtml(pageString(fileBytes(file)));
}

} // namespace

QList<PageLink> localLinks(const QString &folder)
{
    // A scheme is a letter, then at least one letter, digit, '+', '.' or '-', then a colon. Hrefs
    // that match it are left out as not local.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QList<PageLink> links;
    for (const QString &page : QDir(folder).entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        QTextDocument doc;
        readPage(doc, QDir(folder).filePath(page));
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            // Consecutive fragments with the same href count once, so a link split into pieces
            // gives one entry.
            QString previous;  // a link's text may be read as several pieces
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                if (!href.isEmpty() && href != previous && !scheme.match(href).hasMatch())
                    links.append({page, href});
                previous = href;
            }
        }
    }
    return links;
}

bool leadsSomewhere(const QString &folder, const PageLink &link)
{
    const qsizetype hash = link.href.indexOf(QLatin1Char('#'));
    // An href starting with '#' refers to its own page. Otherwise the part before '#' names the
    // page; with no '#', left(-1) gives the whole href. For example, "2.html#glava2" gives page
    // 2.html and bookmark glava2.
    const QString page = hash == 0 ? link.page : link.href.left(hash);
    const QString file = QDir(folder).filePath(page);
    // The page must exist as a file and be a bare name; an href with a folder part fails.
    if (!QFileInfo(file).isFile() || QFileInfo(page).fileName() != page)
        return false;
    if (hash < 0)
        return true;
    const QString bookmark = link.href.mid(hash + 1);
    QTextDocument doc;
    readPage(doc, file);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A bookmark name may sit on the block's char format or on one of its fragments, so both
        // are searched.
        if (block.charFormat().anchorNames().contains(bookmark))
            return true;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(bookmark))
                return true;
        }
    }
    return false;
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too; subfolders are not.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString pageString(const QByteArray &html)
{
    // Pages whose bytes contain this exact charset text are decoded with the ANSI code page; all
    // other pages are decoded as UTF-8.
    return html.contains("charset=windows-1251") ? fromAnsi(html) : QString::fromUtf8(html);
}

QString pageText(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(pageString(html));
    // trimmed drops the blanks the parsed document has at its ends.
    return doc.toPlainText().trimmed();
}

QString pageTitle(const QByteArray &html)
{
    QTextDocument doc;
    doc.setHtml(pageString(html));
    // The title comes from the page's title element as QTextDocument parses it.
    return doc.metaInformation(QTextDocument::DocumentTitle);
}

} // namespace qv::test
