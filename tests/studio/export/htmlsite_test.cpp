// The book as a frameset site: which files, their names, the frameset and list pages byte for
// byte (ANSI code page, CR LF), the chapter pages' text and pictures.

#include "htmltesting.h"

#include "platform/content/contentstream.h"
#include "platform/core/ansicodepage.h"
#include "platform/core/errors.h"
#include "studio/export/htmlsite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace qv::test;

// The frameset page up to the content frame's source. The tests append the page the site opens on,
// then kFramesetEnd, so one comparison checks both the fixed markup and the start page.
const QString kFramesetStart = QStringLiteral(
    "<HTML><HEAD><TITLE>Электронная книга</TITLE><META http-equiv=Content-Type content=\"text/html; "
    "charset=Windows-1251\"><META content=\"Без названия\" name=description></HEAD><FRAMESET rows=* "
    "cols=20%,*><FRAME name=list src=\"menu.html\" FRAMEBORDER=1 SCROLLING=auto><FRAME name=content src=\"");
const QString kFramesetEnd = QStringLiteral("\"></FRAMESET></HTML>");

// The list page up to its first item. The expected list page is this, then the items, then
// kMenuEnd, all on a single line.
const QString kMenuStart = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"
    "<html><head><title>Мой первый сайт</title><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=Windows-1251\"><LINK href=\"style.css\" TYPE=\"text/css\" rel=\"stylesheet\"><LINK href=\"menu.css\" "
    "TYPE=\"text/css\" rel=\"stylesheet\"></head><body><div id=\"left\"><ul id=\"nav\">");
const QString kMenuEnd = QStringLiteral("</ul></div></body></html>");

// The frameset and list pages are expected as one line in the ANSI code page ended by CR LF, so
// the expected bytes are built the same way from the expected text.
QByteArray ansiLine(const QString &line) { return toAnsi(line) + "\r\n"; }

// Each test gets a fresh temporary folder and the four-chapter book. Tests that need another book
// replace it before writing.
class HtmlSiteTest : public testing::Test {
protected:
    // A, A.1, A.2, B; A and B carry a picture each, both first in their chapters.
    HtmlSiteTest()
        : book(chaptersOf({0, 1, 1, 0}, {0, 1, 2, 3},
                          {QStringLiteral("Глава А"), QStringLiteral("A.1"), QStringLiteral("A.2"),
                           QStringLiteral("B <&> \"q\" ∑")}))
    {
        // Only A (id 0) and B (id 3) get pictures, so the export writes exactly two picture files.
        // The last title mixes markup characters, quotes and a character outside Windows-1251, to
        // test escaping.
        book[0].content = chapterWithPicture(QStringLiteral("Текст 0"), red);
        book[3].content = chapterWithPicture(QStringLiteral("Текст 3"), blue);
    }

    // Full path of a name inside the test's folder.
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // 1×1 pictures of different colours, so their bytes tell which picture a file holds.
    const QByteArray red = solidPicture({1, 1}, qRgb(255, 0, 0));
    const QByteArray blue = solidPicture({1, 1}, qRgb(0, 0, 255));
    QList<ChapterRecord> book;
};

TEST_F(HtmlSiteTest, WritesTheFramesetTheListAndOnePagePerChapterWithItsPictures)
{
    // One page per chapter, named by its id, the two fixed pages, and the pictures named after
    // their chapter. filesIn sorts by name, which gives this order.
    writeHtmlSite(dir.path(), book);
    EXPECT_EQ(filesIn(dir.path()), QStringList({"0.html", "1.html", "2.html", "3.html", "img0_1.png", "img3_1.png",
                                                "index.html", "menu.html"}));
    // Each chapter's picture in a file of its own, named after the chapter, as stored.
    EXPECT_EQ(fileBytes(file("img0_1.png")), red);
    EXPECT_EQ(fileBytes(file("img3_1.png")), blue);
}

TEST_F(HtmlSiteTest, FramesetPageBytes)
{
    writeHtmlSite(dir.path(), book);
    // The content frame opens on 0.html, the page of the book's first chapter.
    EXPECT_EQ(fileBytes(file("index.html")), ansiLine(kFramesetStart + "0.html" + kFramesetEnd));
}

TEST_F(HtmlSiteTest, ListPageBytesInTheAnsiCodePageWithEscapedTitles)
{
    writeHtmlSite(dir.path(), book);
    // Children of a chapter (level 1 under A) go into a nested ul placed after the parent's li. In
    // titles, quotes become &quot; and the character outside the code page becomes the numeric
    // reference &#8721;.
    const QByteArray expected = ansiLine(
        kMenuStart
        + QStringLiteral("<li><a href=\"0.html\" target=\"content\">Глава А</a></li><ul>"
                         "<li><a href=\"1.html\" target=\"content\">A.1</a></li>"
                         "<li><a href=\"2.html\" target=\"content\">A.2</a></li></ul>"
                         "<li><a href=\"3.html\" target=\"content\">B &lt;&amp;&gt; &quot;q&quot; &#8721;</a></li>")
        + kMenuEnd);
    EXPECT_EQ(fileBytes(file("menu.html")), expected);
    // This check runs on raw bytes and does not use fromAnsi, so a decoder mistake that mirrors
    // the encoder cannot hide a wrong encoding.
    EXPECT_TRUE(fileBytes(file("menu.html")).contains("\xC3\xEB\xE0\xE2\xE0 \xC0")) << "Windows-1251 bytes";
}

TEST_F(HtmlSiteTest, ChapterPagesCarryTheirTextTitleAndPictures)
{
    writeHtmlSite(dir.path(), book);
    // Unlike the list and frameset pages, chapter pages declare UTF-8; the quoted and the unquoted
    // charset forms are both accepted.
    for (const ChapterRecord &chapter : book) {
        const QByteArray page = fileBytes(file(QStringLiteral("%1.html").arg(chapter.id)));
        SCOPED_TRACE(chapter.id);
        EXPECT_TRUE(page.contains("charset=\"utf-8\"") || page.contains("charset=utf-8"));
        // The object replacement characters left where pictures stand are removed, so the text
        // equals "Текст <id>".
        EXPECT_EQ(pageText(page).remove(QChar::ObjectReplacementCharacter), QStringLiteral("Текст %1").arg(chapter.id));
        EXPECT_EQ(pageTitle(page), chapter.title);
    }
    // Pictures are referenced by their file name relative to the page.
    EXPECT_TRUE(fileBytes(file("0.html")).contains("<img src=\"img0_1.png\""));
    EXPECT_TRUE(fileBytes(file("3.html")).contains("<img src=\"img3_1.png\""));
    // The raw markup of B's title must not appear in chapter 3's page.
    EXPECT_FALSE(fileBytes(file("3.html")).contains("<&>")) << "the title is escaped in the page too";
}

TEST_F(HtmlSiteTest, PictureShownTwiceInAChapterIsWrittenOnce)
{
    book = chaptersOf({0}, {0}, {QStringLiteral("A")});
    book[0].content = chapterWithPicture(QStringLiteral("x"), red);
    // The chapter's document shows its picture twice (copied within the chapter).
    QTextDocument doc;
    // The stream is decoded into a document so the picture's image format can be copied.
    LoadRVFFromStream(doc, book[0].content);
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    // At the end of the document the cursor takes the format of the character before it, which
    // chapterWithPicture made the picture. The ASSERT stops the test if it is not an image.
    const QTextImageFormat picture = cursor.charFormat().toImageFormat();  // the picture before the end
    ASSERT_TRUE(picture.isValid());
    // A space separates the two copies. The same image format is inserted again, and the document
    // is stored back as the chapter's content.
    cursor.insertText(QStringLiteral(" "));
    cursor.insertImage(picture);
    book[0].content = SaveRVFToStream(doc);

    writeHtmlSite(dir.path(), book);
    EXPECT_EQ(filesIn(dir.path()), QStringList({"0.html", "img0_1.png", "index.html", "menu.html"}));
    EXPECT_EQ(fileBytes(file("0.html")).count("<img src=\"img0_1.png\""), 2);
}

// Regression: with its first chapter deleted the site opened on the page of chapter 0, which is
// not written, so the content frame showed an error.
TEST_F(HtmlSiteTest, BookWithoutChapterZeroOpensOnItsFirstChapter)
{
    // With ids 4 and 2 and no chapter 0, the frameset must point at 4.html: the first chapter in
    // list order, not the lowest id.
    book = chaptersOf({0, 0}, {4, 2}, {QStringLiteral("D"), QStringLiteral("B")});
    writeHtmlSite(dir.path(), book);
    EXPECT_EQ(fileBytes(file("index.html")), ansiLine(kFramesetStart + "4.html" + kFramesetEnd));
    EXPECT_TRUE(QFile::exists(file("4.html")));
}

TEST_F(HtmlSiteTest, SecondExportOverwritesPagesAndLeavesPagesOfDeletedChapters)
{
    writeHtmlSite(dir.path(), book);
    // The second export drops B (id 3) and gives A text only ({} means no picture). Then 0.html is
    // rewritten, 3.html is left as it was, and the menu no longer lists it.
    book.removeLast();
    book[0].content = chapterWithPicture(QStringLiteral("Новый текст"), {});
    writeHtmlSite(dir.path(), book);

    EXPECT_EQ(pageText(fileBytes(file("0.html"))), QStringLiteral("Новый текст"));
    EXPECT_TRUE(QFile::exists(file("3.html")));
    EXPECT_FALSE(fileBytes(file("menu.html")).contains("3.html"));
}

// Regression: every export into the same folder added a new copy of each picture, and the pages
// pointed at the new copies.
TEST_F(HtmlSiteTest, ExportingAgainReplacesItsOwnPicturesAndKeepsOthersFiles)
{
    // A file already named img0_1.png before any export belongs to someone else. The export must
    // give A's picture img0_2.png and leave this file untouched.
    QFile someoneElses(file("img0_1.png"));
    ASSERT_TRUE(someoneElses.open(QIODevice::WriteOnly));
    someoneElses.write("not the export's");
    someoneElses.close();

    writeHtmlSite(dir.path(), book);
    const QStringList first = filesIn(dir.path());
    book[3].content = chapterWithPicture(QStringLiteral("Текст 3"), red);  // B's picture changed
    writeHtmlSite(dir.path(), book);

    // The same file list after both exports means the second export replaced its own pictures and
    // added no numbered copies.
    EXPECT_EQ(filesIn(dir.path()), first);
    EXPECT_EQ(first, QStringList({"0.html", "1.html", "2.html", "3.html", "img0_1.png", "img0_2.png", "img3_1.png",
                                  "index.html", "menu.html"}));
    EXPECT_EQ(fileBytes(file("img0_1.png")), QByteArray("not the export's"));
    EXPECT_EQ(fileBytes(file("img0_2.png")), red);
    // img3_1.png now holds red, B's changed picture.
    EXPECT_EQ(fileBytes(file("img3_1.png")), red);
    EXPECT_TRUE(fileBytes(file("0.html")).contains("<img src=\"img0_2.png\""));
}

// Regression: a link to a bookmark of another chapter named no page, so it led to the page it
// stood on, which has no such bookmark.
TEST_F(HtmlSiteTest, LinksToBookmarksLeadToThePageThatHoldsThem)
{
    // A bookmark name with a quote and an ampersand tests escaping in anchor names and hrefs.
    const QString quoted = QStringLiteral("m\"1&");
    // Chapter 0 links to a bookmark in chapter 2, to its own bookmark, and to one that exists
    // nowhere. Chapter 2 links back to chapter 0's bookmark and to an address with a scheme, which
    // localLinks skips.
    book[0].content = chapterWithLinks(QStringLiteral("Начало"), {quoted}, {"#glava2", "#" + quoted, "#nowhere"});
    book[2].content = chapterWithLinks(QStringLiteral("Глава 2"), {"glava2"}, {"#" + quoted, "https://example.org/#glava2"});
    writeHtmlSite(dir.path(), book);

    QStringList links;
    for (const PageLink &link : localLinks(dir.path())) {
        links << link.page + " " + link.href;
        // "#nowhere" is kept in the list but does not have to resolve.
        if (link.href != "#nowhere")
            EXPECT_TRUE(leadsSomewhere(dir.path(), link)) << link.page.toStdString() << " " << link.href.toStdString();
    }
    // Links to a bookmark in another chapter gain that chapter's page name. Links within the same
    // page stay bare fragments. The menu's links come after them, in file-name order.
    EXPECT_EQ(links, QStringList({"0.html 2.html#glava2", "0.html #" + quoted, "0.html #nowhere", "2.html 0.html#" + quoted,
                                  "menu.html 0.html", "menu.html 1.html", "menu.html 2.html", "menu.html 3.html"}));
}

TEST_F(HtmlSiteTest, FolderThatCannotBeWrittenRaisesTheFileError)
{
    try {
        // Writing into a folder that does not exist must throw FileError with this message and
        // must not create the folder.
        writeHtmlSite(file("missing"), book);
        FAIL() << "no error";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File not found"));
    }
    EXPECT_FALSE(QFile::exists(file("missing")));
}

TEST_F(HtmlSiteTest, DamagedChapterGivesThePageOfWhatCouldBeRead)
{
    // Content that is not a valid stream must not stop the export. The damaged chapter still gets
    // a page, and the chapters after it are written.
    book[1].content = QByteArray("not a content stream");
    writeHtmlSite(dir.path(), book);
    EXPECT_TRUE(QFile::exists(file("1.html")));
    EXPECT_TRUE(QFile::exists(file("3.html")));
}

} // namespace
} // namespace qv
