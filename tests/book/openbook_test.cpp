// The open book apart from any window: chapters installed from a book file's records come back
// as the file would store them, a new book starts with one empty chapter, and the chapter table
// hands out slots and ids until they run out and keeps slots not handed out empty.

#include "book/openbook.h"
#include "platform/core/errors.h"
#include "tests/support/outlineshape.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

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
    for (qint32 slot = 1; slot <= 7; ++slot)
        book.allocateChapterSlot();
    book.setCurRazdel(7);
    ASSERT_EQ(book.curRazdel(), 7);
    // Levels as a file written elsewhere may hold them: 5 and 4 each go one level deeper.
    book.installChapters({record(0, 4, "A"), record(5, 9, "B"), record(4, 2, "C"), record(1, 3, "D"), record(0, 1, "E")});

    EXPECT_EQ(book.outline(), QList<ChapterNode>({{0, 0, "A"}, {1, 1, "B"}, {2, 2, "C"}, {1, 3, "D"}, {0, 4, "E"}}));
    EXPECT_EQ(book.lastRazdel(), 4);
    EXPECT_EQ(book.maxRazdelId(), 9);
    EXPECT_EQ(book.curRazdel(), 0);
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
    book.storeContent(3, "left from before");  // not handed out: refused
    book.replaceOutline(book.outline() + QList<ChapterNode>{{1, 3, QStringLiteral("beyond")}, {0, -1, QStringLiteral("none")}});

    EXPECT_EQ(book.bookData().chapters,
              QList<ChapterRecord>({record(0, 5, "A"), {1, 0, QStringLiteral("beyond"), {}}, {0, 0, QStringLiteral("none"), {}}}));
}

TEST(OpenBookTest, ANewBookOrAnEmptyFileLeavesNothingOfTheBookBefore)
{
    OpenBook book;
    book.installChapters({record(0, 5, "A"), record(0, 8, "B")});
    book.setCurRazdel(1);
    ASSERT_EQ(book.curRazdel(), 1);
    book.startNew(QStringLiteral("Новый"));
    EXPECT_EQ(book.outline(), QList<ChapterNode>({{0, 0, QStringLiteral("Новый")}}));
    EXPECT_EQ(book.bookData().chapters, QList<ChapterRecord>({{0, 0, QStringLiteral("Новый"), {}}}));
    EXPECT_EQ(book.lastRazdel(), 0);
    EXPECT_EQ(book.maxRazdelId(), 0);
    EXPECT_EQ(book.curRazdel(), 0);
    // The next chapter's slot holds nothing of "B", which was there before.
    EXPECT_EQ(book.allocateChapterSlot(), 1);
    EXPECT_TRUE(book.content(1).isEmpty());
    EXPECT_EQ(book.chapterId(1), 1);

    book.installChapters({record(0, -3, "A")});
    EXPECT_EQ(book.maxRazdelId(), 0);
    book.installChapters({});
    EXPECT_TRUE(book.outline().isEmpty());
    EXPECT_EQ(book.lastRazdel(), 0);
    EXPECT_EQ(book.maxRazdelId(), 0);
    EXPECT_TRUE(book.content(0).isEmpty());
}

// The message a refused allocation throws, empty when a slot was handed out.
QString allocationRefusal(OpenBook &book)
{
    try {
        book.allocateChapterSlot();
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TEST(OpenBookTest, SlotsAndIdsAreHandedOutInOrderUntilEitherRunsOut)
{
    OpenBook book;
    book.installChapters({record(0, 4, "A"), record(0, 2, "B")});
    EXPECT_EQ(book.allocateChapterSlot(), 2);
    EXPECT_EQ(book.chapterId(2), 5);
    while (book.lastRazdel() < kMaxChapters - 2)
        book.allocateChapterSlot();
    EXPECT_EQ(book.allocateChapterSlot(), kMaxChapters - 1);  // the very last slot
    EXPECT_EQ(book.chapterId(kMaxChapters - 1), kMaxChapters + 2);

    EXPECT_EQ(allocationRefusal(book), text::book::noChapterSlotLeft);
    EXPECT_THROW(book.requireRoomForChapter(), Error);
    EXPECT_EQ(book.lastRazdel(), kMaxChapters - 1);
    EXPECT_EQ(book.maxRazdelId(), kMaxChapters + 2);
    EXPECT_FALSE(book.isHandedOut(kMaxChapters));

    // A book file may carry the largest id there is: no next one, though slots are left.
    book.installChapters({record(0, std::numeric_limits<qint32>::max(), "A")});
    EXPECT_EQ(allocationRefusal(book), text::book::noChapterIdLeft);
    EXPECT_THROW(book.requireRoomForChapter(), Error);
    EXPECT_EQ(book.lastRazdel(), 0);
    EXPECT_EQ(book.maxRazdelId(), std::numeric_limits<qint32>::max());
    EXPECT_FALSE(book.isHandedOut(1));
}

// Nothing reaches a slot that was never handed out: it reads empty with id 0, keeps nothing
// stored into it and is never the shown one.
TEST(OpenBookTest, ASlotNotHandedOutIsNeitherFilledNorShown)
{
    OpenBook book;
    book.installChapters({record(0, 4, "A"), record(0, 2, "B")});
    book.setCurRazdel(1);
    for (const qint32 slot : {-1, 2, kMaxChapters - 1, kMaxChapters}) {
        book.storeContent(slot, "stored");
        book.setCurRazdel(slot);
        EXPECT_FALSE(book.isHandedOut(slot)) << slot;
        EXPECT_TRUE(book.content(slot).isEmpty()) << slot;
        EXPECT_EQ(book.chapterId(slot), 0) << slot;
        EXPECT_EQ(book.curRazdel(), 1) << slot;
    }
    EXPECT_EQ(book.allocateChapterSlot(), 2);
    EXPECT_TRUE(book.content(2).isEmpty());

    book.storeContent(1, "stored");
    book.setCurRazdel(2);
    EXPECT_EQ(book.content(1), QByteArray("stored"));
    EXPECT_EQ(book.curRazdel(), 2);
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
    EXPECT_TRUE(book.lastRazdel() == 0 && book.maxRazdelId() == 0);  // slots are the caller's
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
