// The open book apart from any window: chapters installed from a book file's records come back
// as the file would store them, and a new book starts with one empty chapter.

#include "book/openbook.h"
#include "tests/support/outlineshape.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qv {
namespace {

ChapterRecord record(qint32 level, qint32 id, const char *title)
{
    return {level, id, QString::fromUtf8(title), QByteArray(title)};
}

TEST(OpenBookTest, InstalledChaptersComeBackInTreeOrderWithTheirDepths)
{
    OpenBook book;
    book.settings.infTitle = QStringLiteral("kept");
    book.setModified(true);
    book.curRazdel = 7;
    // Levels as a file written elsewhere may hold them: 5 and 4 each go one level deeper.
    book.installChapters({record(0, 4, "A"), record(5, 9, "B"), record(4, 2, "C"), record(1, 3, "D"), record(0, 1, "E")});

    EXPECT_EQ(book.outline(), QList<ChapterNode>({{0, 0, "A"}, {1, 1, "B"}, {2, 2, "C"}, {1, 3, "D"}, {0, 4, "E"}}));
    EXPECT_EQ(book.lastRazdel, 4);
    EXPECT_EQ(book.maxRazdelId, 9);
    EXPECT_EQ(book.curRazdel, 0);
    EXPECT_EQ(book.settings.infTitle, QStringLiteral("kept"));
    EXPECT_TRUE(book.isModified());

    const BookData data = book.bookData();
    EXPECT_EQ(data.settings.infTitle, QStringLiteral("kept"));
    EXPECT_EQ(data.chapters, QList<ChapterRecord>({record(0, 4, "A"), record(1, 9, "B"), record(2, 2, "C"),
                                                   record(1, 3, "D"), record(0, 1, "E")}));
}

TEST(OpenBookTest, ANodeWithoutAHandedOutSlotGivesAnEmptyChapter)
{
    OpenBook book;
    book.installChapters({record(0, 5, "A")});
    book.arrRazdel[3] = "left from before";
    book.replaceOutline(book.outline() + QList<ChapterNode>{{1, 3, QStringLiteral("beyond")}, {0, -1, QStringLiteral("none")}});

    EXPECT_EQ(book.bookData().chapters,
              QList<ChapterRecord>({record(0, 5, "A"), {1, 0, QStringLiteral("beyond"), {}}, {0, 0, QStringLiteral("none"), {}}}));
}

TEST(OpenBookTest, ANewBookOrAnEmptyFileLeavesNothingOfTheBookBefore)
{
    OpenBook book;
    book.installChapters({record(0, 5, "A"), record(0, 8, "B")});
    book.curRazdel = 1;
    book.startNew(QStringLiteral("Новый"));
    EXPECT_EQ(book.outline(), QList<ChapterNode>({{0, 0, QStringLiteral("Новый")}}));
    EXPECT_EQ(book.bookData().chapters, QList<ChapterRecord>({{0, 0, QStringLiteral("Новый"), {}}}));
    EXPECT_EQ(book.lastRazdel, 0);
    EXPECT_EQ(book.maxRazdelId, 0);
    EXPECT_EQ(book.curRazdel, 0);
    EXPECT_TRUE(book.arrRazdel[1].isEmpty());

    book.installChapters({record(0, -3, "A")});
    EXPECT_EQ(book.maxRazdelId, 0);
    book.installChapters({});
    EXPECT_TRUE(book.outline().isEmpty());
    EXPECT_EQ(book.lastRazdel, 0);
    EXPECT_EQ(book.maxRazdelId, 0);
    EXPECT_TRUE(book.arrRazdel[0].isEmpty());
}

TEST(OpenBookTest, ChaptersAreAddedAfterTheirSiblingsOrChildrenAndRemovedWithTheirSubtrees)
{
    OpenBook book;
    book.replaceOutline(test::outlineOfShape(QStringLiteral("A .A1 ..A11 .A2 B")));
    EXPECT_EQ(book.addChapter(1, ChapterPlace::Sibling, 7, QStringLiteral("S")), 4);
    EXPECT_EQ(book.addChapter(1, ChapterPlace::Child, 8, QStringLiteral("C")), 3);
    EXPECT_EQ(book.addChapter(-1, ChapterPlace::Child, 9, QStringLiteral("T")), 7);
    EXPECT_EQ(test::shapeOfOutline(book.outline()), QStringLiteral("A .A1 ..A11 ..C .A2 .S B T"));
    EXPECT_EQ(book.outline()[5], ChapterNode({1, 7, QStringLiteral("S")}));

    book.renameChapter(0, QStringLiteral("Z"));
    book.removeChapter(1);
    EXPECT_EQ(test::shapeOfOutline(book.outline()), QStringLiteral("Z .A2 .S B T"));
    EXPECT_TRUE(book.lastRazdel == 0 && book.maxRazdelId == 0);  // slots are the caller's
}

TEST(OpenBookTest, TheModifiedFlagReportsEachChangeOnce)
{
    OpenBook book;
    QSignalSpy changes(&book, &OpenBook::modifiedChanged);
    for (const bool modified : {true, true, false, false, true})
        book.setModified(modified);
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0][0].toBool(), true);
    EXPECT_EQ(changes[1][0].toBool(), false);
    EXPECT_EQ(changes[2][0].toBool(), true);
    EXPECT_TRUE(book.isModified());
}

} // namespace
} // namespace qv
