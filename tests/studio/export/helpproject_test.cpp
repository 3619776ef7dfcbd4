// The HTML Help project: the project file and the contents file byte for byte (ANSI code page,
// CR LF), and the pages beside them.

#include "htmltesting.h"

#include "platform/core/ansicodepage.h"
#include "studio/export/helpproject.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace qv::test;

QByteArray ansiLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toAnsi(line) + "\r\n";
    return bytes;
}

QStringList expectedProject(const QString &defaultTopic, const QString &title, const QString &homePage)
{
    return {"[OPTIONS]",
            "Binary Index=No",
            "Compatibility=1.1 or later",
            "Compiled File=temp.chm",
            "Contents File=content.hhc",
            "Default Window=main",
            "Default Topic=" + defaultTopic,
            "Display compile progress=No",
            QStringLiteral("Language=0x419 Русский"),
            "Title=" + title,
            "Binary TOC=No",
            "Default Font=",
            "Full-text search=Yes",
            "Auto Index=Yes",
            "Create CHI file=No",
            "Full text search stop list file=",
            "Display compile notes=No",
            "[WINDOWS]",
            QStringLiteral("main=\"Заголовок нашей справки\",\"Content.hhc\",\"Index.hhk\",\"%1\",\"%1\",,,,,0x72120,0,"
                           "0x60305E,[0,0,800,580],0x100B0000,,,,,,0")
                .arg(homePage),
            "[FILES]"};
}

class HelpProjectTest : public testing::Test {
protected:
    HelpProjectTest()
    {
        book.settings.infTitle = QStringLiteral("Моя книга");
        book.chapters = chaptersOf({0, 1, 0}, {0, 1, 2}, {"A", "A.1", QStringLiteral("Б & \"В\"")});
    }
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    BookData book;
};

TEST_F(HelpProjectTest, ProjectFileBytes)
{
    writeHelpProject(dir.path(), book);
    EXPECT_EQ(fileBytes(file("content.hhp")), ansiLines(expectedProject("0.html", QStringLiteral("Моя книга"), "0.html")));
}

TEST_F(HelpProjectTest, ContentsFileBytes)
{
    writeHelpProject(dir.path(), book);
    const QString item = QStringLiteral("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                                        "<param name=\"Local\" value=\"%2\"></OBJECT></LI>");
    EXPECT_EQ(fileBytes(file("content.hhc")),
              ansiLines({"<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\"><HTML><HEAD></HEAD><BODY><OBJECT "
                         "type=\"text/site properties\"><param name=\"Window Styles\" value=\"0x800025\"></OBJECT><UL>"
                         + item.arg("A", "0.html") + "<ul>" + item.arg("A.1", "1.html") + "</ul>"
                         + item.arg(QStringLiteral("Б &amp; &quot;В&quot;"), "2.html") + "</UL></BODY></HTML>"}));
}

TEST_F(HelpProjectTest, PagesBesideTheProjectFiles)
{
    writeHelpProject(dir.path(), book);
    EXPECT_EQ(filesIn(dir.path()), QStringList({"0.html", "1.html", "2.html", "content.hhc", "content.hhp"}));
    EXPECT_EQ(pageText(fileBytes(file("2.html"))), QStringLiteral("Текст 2"));
}

TEST_F(HelpProjectTest, PagesAreInTheAnsiCodePageWithReferencesForTheRest)
{
    book.chapters[0].title = QStringLiteral("Введение <Intro> 語");
    book.chapters[0].content = chapterWithPicture(QStringLiteral("Текст 語"), {});
    writeHelpProject(dir.path(), book);
    const QByteArray page = fileBytes(file("0.html"));
    EXPECT_TRUE(page.contains("charset=windows-1251"));
    EXPECT_TRUE(page.contains(toAnsi(QStringLiteral("<title>Введение &lt;Intro> &#35486;</title>"))));
    EXPECT_TRUE(page.contains(toAnsi(QStringLiteral("Текст &#35486;"))));
    EXPECT_EQ(pageText(page), QStringLiteral("Текст 語"));
}

// Regression: a link to a bookmark of another chapter named no page; the compiler reported the
// anchor as undefined, and the link led nowhere.
TEST_F(HelpProjectTest, LinksToBookmarksOfOtherChaptersNameTheirPages)
{
    book.chapters[0].content = chapterWithLinks(QStringLiteral("Начало"), {"start"}, {"#glava2", "#start"});
    book.chapters[2].content = chapterWithLinks(QStringLiteral("Глава 2"), {"glava2"}, {"#start"});
    writeHelpProject(dir.path(), book);
    const QList<PageLink> links = localLinks(dir.path());
    ASSERT_EQ(links.size(), 3);
    for (const PageLink &link : links)
        EXPECT_TRUE(leadsSomewhere(dir.path(), link)) << link.page.toStdString() << " " << link.href.toStdString();
    EXPECT_EQ(links[0].href, "2.html#glava2");

    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    if (compiler.isEmpty())
        GTEST_SKIP() << "chmcmd (fp-utils) is not installed";
    QProcess compile;
    compile.setWorkingDirectory(dir.path());
    compile.setProcessChannelMode(QProcess::MergedChannels);
    compile.start(compiler, {QStringLiteral("content.hhp")});
    ASSERT_TRUE(compile.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(compile.readAll());
    EXPECT_TRUE(QFile::exists(file("temp.chm"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("undefined"))) << output.toStdString();
}

// The topic titles a help viewer lists, as the compiled file holds them: each topic's entry in
// #TOPICS points at its title in #STRINGS, text in the help file's code page (Windows-1251),
// shown as it stands.
QStringList compiledTopicTitles(const QString &extracted)
{
    const QByteArray topics = fileBytes(extracted + "/#TOPICS");
    const QByteArray strings = fileBytes(extracted + "/#STRINGS");
    constexpr int kEntryBytes = 16;
    QStringList titles;
    for (qsizetype at = 0; at + kEntryBytes <= topics.size(); at += kEntryBytes) {
        const qint32 offset = qFromLittleEndian<qint32>(topics.constData() + at + 4);
        if (offset < 0 || offset >= strings.size())
            continue;
        titles << fromAnsi(strings.mid(offset, strings.indexOf('\0', offset) - offset));
    }
    titles.sort();
    return titles;
}

// Regressions: the pages were UTF-8, and the compiler copied their titles' bytes into a
// Windows-1251 help file, where Cyrillic titles read as mojibake; then the titles' escapes
// ("&amp;", "&gt;") and line breaks reached the help file as they stood in the pages.
TEST_F(HelpProjectTest, CompiledHelpFileListsTheChapterTitles)
{
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
    const QString extractor = QStandardPaths::findExecutable(QStringLiteral("extract_chmLib"));
    if (compiler.isEmpty() || extractor.isEmpty())
        GTEST_SKIP() << "chmcmd (fp-utils) or extract_chmLib (libchm-bin) is not installed";
    book.chapters = chaptersOf({0, 1, 0, 0}, {0, 1, 2, 3},
                               {QStringLiteral("Введение > Intro & \"Co\""), QStringLiteral("Глава «1» & 2"),
                                QStringLiteral("Строка\r\nвторая"), QStringLiteral("語")});
    writeHelpProject(dir.path(), book);
    QProcess compile;
    compile.setWorkingDirectory(dir.path());
    compile.start(compiler, {QStringLiteral("content.hhp")});
    ASSERT_TRUE(compile.waitForFinished(120000));
    ASSERT_TRUE(QFile::exists(file("temp.chm")));
    ASSERT_EQ(QProcess::execute(extractor, {file("temp.chm"), file("extracted")}), 0);

    // A character the code page lacks can only be its character reference.
    EXPECT_EQ(compiledTopicTitles(file("extracted")),
              QStringList({QStringLiteral("&#35486;"), QStringLiteral("Введение > Intro & \"Co\""),
                           QStringLiteral("Глава «1» & 2"), QStringLiteral("Строка  вторая")}));
}

struct TopicCase {
    const char *name;
    QList<qint32> ids;
    const char *defaultTopic;
    const char *homePage;
};

void PrintTo(const TopicCase &c, std::ostream *os) { *os << c.name; }

class HelpProjectTopics : public testing::TestWithParam<TopicCase> {};

// The default topic is the first chapter's page; the window's pages stay on chapter 0's while
// the book has it (regression: they named 0.html after chapter 0 was deleted).
TEST_P(HelpProjectTopics, DefaultTopicAndWindowPages)
{
    BookData book;
    book.settings.infTitle = QStringLiteral("T");
    for (qint32 id : GetParam().ids)
        book.chapters.append({0, id, QStringLiteral("c"), {}});
    EXPECT_EQ(helpProjectLines(book), expectedProject(GetParam().defaultTopic, "T", GetParam().homePage));
}

INSTANTIATE_TEST_SUITE_P(Books, HelpProjectTopics,
                         testing::Values(TopicCase{"ChapterZeroFirst", {0, 1}, "0.html", "0.html"},
                                         TopicCase{"ChapterFiveFirstZeroLater", {5, 0}, "5.html", "0.html"},
                                         TopicCase{"ChapterZeroDeleted", {5, 6}, "5.html", "5.html"}),
                         [](const testing::TestParamInfo<TopicCase> &info) { return std::string(info.param.name); });

TEST_F(HelpProjectTest, TitleOutsideTheCodePageCarriesReplacementCharacters)
{
    book.settings.infTitle = QStringLiteral("Книга αβ");
    writeHelpProject(dir.path(), book);
    EXPECT_TRUE(fileBytes(file("content.hhp")).contains("\r\nTitle=\xCA\xED\xE8\xE3\xE0 ??\r\n"));
}

// Regression: a line break in the book title split the title line, and the project's next line
// was read from the rest of the title.
TEST_F(HelpProjectTest, LineBreaksInTheTitleBecomeBlanks)
{
    book.settings.infTitle = QStringLiteral("Часть 1\r\nCompiled File=other.chm\nконец");
    const QStringList lines = helpProjectLines(book);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[9], QStringLiteral("Title=Часть 1  Compiled File=other.chm конец"));
}

// Regression: the title's other control characters went raw into the project, and a chapter
// title's line breaks split the one-line contents file.
TEST_F(HelpProjectTest, ControlCharactersOfTitlesBecomeBlanksInBothFiles)
{
    book.settings.infTitle = QStringLiteral("a\tb\x01" "c\x1f\x7f");
    book.chapters = {{0, 0, QStringLiteral("Глава\r\nпервая\tи\x0bвсё"), {}}};
    writeHelpProject(dir.path(), book);
    EXPECT_EQ(helpProjectLines(book)[9], QStringLiteral("Title=a b c  "));
    const QByteArray contents = fileBytes(file("content.hhc"));
    EXPECT_EQ(contents.count("\r\n"), 1);
    EXPECT_TRUE(contents.endsWith("</HTML>\r\n"));
    EXPECT_TRUE(contents.contains(toAnsi(QStringLiteral("value=\"Глава  первая и всё\""))));
}

} // namespace
} // namespace qv
