// The chapter list shared by the site's list page and the help contents: nesting by level,
// the two kinds of item, and the page a site or help file opens on.

#include "studio/export/chapterlist.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A nesting case: the levels of chapters inserted in order, the list HTML expected, and listDepth
// after the last insertion, which is the number of ul elements still open.
struct NestingCase {
    const char *name;
    QList<qint32> levels;
    const char *list;  // items written as "[k]"
    qint32 depthAfter;
};

// Lets gtest print a case by its name.
void PrintTo(const NestingCase &c, std::ostream *os) { *os << c.name; }

class InsertRazdelNesting : public testing::TestWithParam<NestingCase> {};

// Chapter k is inserted with the marker "[k]" as its item, so the expected string shows only where
// the ul tags fall between items.
TEST_P(InsertRazdelNesting, NestsByLevel)
{
    ChapterList list;
    for (qsizetype k = 0; k < GetParam().levels.size(); ++k)
        insertRazdel(list, GetParam().levels[k], QStringLiteral("[%1]").arg(k));
    EXPECT_EQ(list.listHtml, QString::fromLatin1(GetParam().list));
    EXPECT_EQ(list.listDepth, GetParam().depthAfter);
}

// Going one level deeper writes one "<ul>" before the item, and going back up writes one "</ul>"
// for each level left. Levels still open after the last chapter stay open: {0, 1, 2, 3} ends at
// depth 3 with three ul elements unclosed.
INSTANTIATE_TEST_SUITE_P(
    TreeShapes, InsertRazdelNesting,
    testing::Values(NestingCase{"EmptyBook", {}, "", 0},
                    NestingCase{"OneChapter", {0}, "[0]", 0},
                    NestingCase{"TopLevelOnly", {0, 0, 0}, "[0][1][2]", 0},
                    NestingCase{"TwoSubchaptersBetweenTopLevel", {0, 1, 1, 0}, "[0]<ul>[1][2]</ul>[3]", 0},
                    NestingCase{"LastChapterNestedStaysOpen", {0, 1}, "[0]<ul>[1]", 1},
                    NestingCase{"ThreeLevelsBackToTopAtOnce", {0, 1, 2, 0}, "[0]<ul>[1]<ul>[2]</ul></ul>[3]", 0},
                    NestingCase{"BackOneLevelAtATime", {0, 1, 2, 1, 0}, "[0]<ul>[1]<ul>[2]</ul>[3]</ul>[4]", 0},
                    NestingCase{"DeepLastChapterLeavesEveryLevelOpen", {0, 1, 2, 3}, "[0]<ul>[1]<ul>[2]<ul>[3]", 3},
                    NestingCase{"SecondTreeAfterNestedFirst", {0, 1, 0, 1}, "[0]<ul>[1]</ul>[2]<ul>[3]", 1}),
    [](const testing::TestParamInfo<NestingCase> &info) { return std::string(info.param.name); });

// Builds records whose id is their position, so chapter k links to "k.html". The fourth field is
// left default.
QList<ChapterRecord> chapters(const QList<std::pair<qint32, QString>> &levelsAndTitles)
{
    QList<ChapterRecord> result;
    for (qsizetype k = 0; k < levelsAndTitles.size(); ++k)
        result.append({levelsAndTitles[k].first, qint32(k), levelsAndTitles[k].second, {}});
    return result;
}

// Site items link each title to "<id>.html" in the "content" frame, and the two subchapters sit
// inside one ul between the top-level items.
TEST(ChapterListHtml, SiteListOfTwoSubchaptersBetweenTopLevelChapters)
{
    const auto book = chapters({{0, "A"}, {1, "A.1"}, {1, "A.2"}, {0, "B"}});
    EXPECT_EQ(chapterListHtml(book, siteListItem),
              QStringLiteral("<li><a href=\"0.html\" target=\"content\">A</a></li>"
                             "<ul>"
                             "<li><a href=\"1.html\" target=\"content\">A.1</a></li>"
                             "<li><a href=\"2.html\" target=\"content\">A.2</a></li>"
                             "</ul>"
                             "<li><a href=\"3.html\" target=\"content\">B</a></li>"));
}

// Help contents use the same nesting but with sitemap OBJECT items. The title goes in the Name
// param and the page in the Local param.
TEST(ChapterListHtml, HelpContentsOfOneSubchapterBetweenTopLevelChapters)
{
    const auto book = chapters({{0, "A"}, {1, "A.1"}, {0, "B"}});
    EXPECT_EQ(chapterListHtml(book, helpContentsItem),
              QStringLiteral("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\">"
                             "<param name=\"Local\" value=\"0.html\"></OBJECT></LI>"
                             "<ul>"
                             "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A.1\">"
                             "<param name=\"Local\" value=\"1.html\"></OBJECT></LI>"
                             "</ul>"
                             "<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"B\">"
                             "<param name=\"Local\" value=\"2.html\"></OBJECT></LI>"));
}

// Items follow ids, not titles: setting the second chapter's id to 7 makes it link to 7.html,
// though both titles are the same.
TEST(ChapterListHtml, TwoChaptersOfOneTitleGetTwoItemsByTheirIds)
{
    QList<ChapterRecord> book = chapters({{0, "Глава"}, {0, "Глава"}});
    book[1].id = 7;
    EXPECT_EQ(chapterListHtml(book, siteListItem),
              QStringLiteral("<li><a href=\"0.html\" target=\"content\">Глава</a></li>"
                             "<li><a href=\"7.html\" target=\"content\">Глава</a></li>"));
}

// A title is text: markup characters in it never become markup, nor end an attribute.
TEST(ChapterListHtml, TitlesWithMarkupCharactersStayText)
{
    // All four of <, >, & and " must be escaped in both kinds of item. The quote matters where the
    // title sits inside value="...".
    const ChapterRecord chapter{0, 4, QStringLiteral("a < b & \"c\" > d"), {}};
    EXPECT_EQ(siteListItem(chapter), QStringLiteral("<li><a href=\"4.html\" target=\"content\">"
                                                    "a &lt; b &amp; &quot;c&quot; &gt; d</a></li>"));
    EXPECT_EQ(helpContentsItem(chapter),
              QStringLiteral("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" "
                             "value=\"a &lt; b &amp; &quot;c&quot; &gt; d\"><param name=\"Local\" "
                             "value=\"4.html\"></OBJECT></LI>"));
}

// Regression: characters the ANSI code page lacks became "?" in the list and the contents.
TEST(ChapterListHtml, TitleCharactersOutsideTheCodePageBecomeCharacterReferences)
{
    const ChapterRecord chapter{0, 0, QString::fromUtf8("\xE2\x88\x91 x? \xF0\x9D\x90\x80 Ёж"), {}};
    // Both kinds of item must write the characters outside the code page as decimal character
    // references, while "x?" and the Cyrillic letters stay as they are.
    EXPECT_EQ(siteListItem(chapter), QStringLiteral("<li><a href=\"0.html\" target=\"content\">"
                                                    "&#8721; x? &#119808; Ёж</a></li>"));
    EXPECT_TRUE(helpContentsItem(chapter).contains(QStringLiteral("value=\"&#8721; x? &#119808; Ёж\"")));
}

// The expectations require 0 whenever some chapter has id 0, wherever it sits, and otherwise the
// first chapter's id. An empty book gives 0.
TEST(StartPage, ChapterZeroWhileTheBookHasItElseTheFirstChapter)
{
    auto withIds = [](const QList<qint32> &ids) {
        QList<ChapterRecord> book;
        for (qint32 id : ids)
            book.append({0, id, QString(), {}});
        return book;
    };
    EXPECT_EQ(startPageId(withIds({0, 1, 2})), 0);
    EXPECT_EQ(startPageId(withIds({5, 0})), 0) << "chapter 0 moved down is still the start page";
    EXPECT_EQ(startPageId(withIds({3, 4})), 3) << "chapter 0 deleted: its page is not written";
    EXPECT_EQ(startPageId({}), 0);
}

} // namespace
} // namespace qv
