// How chapter content moves between the editor and the chapter table: every edit is stored into
// the shown chapter's slot, a tree click stores and loads, other selection changes switch nothing.

#include "studiotesting.h"

#include "book/chaptertreemodel.h"
#include "platform/ui/pageeditor.h"

#include <QAction>
#include <QTest>
#include <QTextCursor>

using namespace qv;
using namespace qv::test;

namespace {

// Adds a book start to StudioTest, so each test begins with chapter 0 shown and slots 0 to 2
// holding "Текст 0" to "Текст 2".
class ChapterSyncTest : public StudioTest {
protected:
    // A book of chapters "Текст 0", "Текст 1", "Текст 2" at levels 0, 1, 0, opened at start.
    void startWithBook()
    {
        start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 1, 0}))});
    }
};

// One character typed into the fresh studio must reach the file right away. The book is then read
// back from the path put in saveAnswer.
TEST_F(ChapterSyncTest, OneCharacterTypedAndSavedAtOnceIsInTheFile)
{
    start();
    type(QStringLiteral("ж"));
    saveAnswer = path(QStringLiteral("one.qvb"));
    frm->action(QStringLiteral("rvActionSave1"))->trigger();

    const BookData saved = loadBookFile(path(QStringLiteral("one.qvb")), {});
    ASSERT_EQ(saved.chapters.size(), 1);
    EXPECT_EQ(plainText(saved.chapters[0].content), QStringLiteral("ж"));
}

// After the click shows chapter 2, typing stores "+" into slot 2 at once, with no switch or save
// needed, and marks the book modified.
TEST_F(ChapterSyncTest, EveryEditIsStoredIntoTheShownSlotAndMarksTheBook)
{
    startWithBook();
    clickChapter(2);
    type(QStringLiteral("+"));
    EXPECT_EQ(plainText(frm->openBook().content(2)), QStringLiteral("+Текст 2"));
    EXPECT_TRUE(frm->openBook().isModified());

    frm->pageEditor().undo();  // undo is an edit too
    EXPECT_EQ(plainText(frm->openBook().content(2)), QStringLiteral("Текст 2"));
}

// Clicking the chapter already shown reloads it: the caret goes back to 0, but the zoom set before
// stays and curRazdel keeps 0.
TEST_F(ChapterSyncTest, ClickOnTheShownChapterKeepsContentAndZoomAndPutsTheCaretAtTheStart)
{
    startWithBook();
    frm->pageEditor().setZoomPercent(150.0f);
    frm->pageEditor().moveCursor(QTextCursor::End);
    clickChapter(0);

    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
    EXPECT_EQ(frm->pageEditor().textCursor().position(), 0);
    EXPECT_FLOAT_EQ(frm->pageEditor().zoomPercent(), 150.0f);
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
}

TEST_F(ChapterSyncTest, ClickOnAnotherChapterShowsItAndChangesNoOtherSlot)
{
    startWithBook();
    // Every slot's bytes are taken first, so the check can show that loading chapter 1 rewrote
    // neither slot 1 nor slot 2. Slot 0 is compared only as plain text.
    const QList<QByteArray> before = slotContents(frm->openBook());
    clickChapter(1);

    EXPECT_EQ(shownText(), QStringLiteral("Текст 1"));
    EXPECT_EQ(frm->openBook().curRazdel(), 1);
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("Текст 0"));
    EXPECT_EQ(frm->openBook().content(1), before[1]);
    EXPECT_EQ(frm->openBook().content(2), before[2]);
    EXPECT_FALSE(frm->openBook().isModified());  // loading a chapter is no change of the book
    // Loading a chapter must leave the editor with no undo step.
    EXPECT_TRUE(frm->pageEditor().document()->availableUndoSteps() == 0);
}

// Key_Down makes the second chapter current without a switch. Edits keep going into slot 0, and
// slot 1's bytes stay as they were until a click loads it.
TEST_F(ChapterSyncTest, KeyboardSelectionChangeSwitchesNothing)
{
    startWithBook();
    const QByteArray selectedBefore = frm->openBook().content(1);
    frm->chapterTree().expandAll();
    frm->chapterTree().setFocus();
    QTest::keyClick(&frm->chapterTree(), Qt::Key_Down);
    ASSERT_EQ(frm->chapterTree().currentIndex(), treeNodes(frm->chapterTree()).value(1));
    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));

    type(QStringLiteral("z"));
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("zТекст 0"));
    EXPECT_EQ(frm->openBook().content(1), selectedBefore);

    clickChapter(1);
    EXPECT_EQ(shownText(), QStringLiteral("Текст 1"));
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("zТекст 0"));
}

TEST_F(ChapterSyncTest, ClickOnEmptySpaceOfTheTreeKeepsTheShownChapter)
{
    startWithBook();
    type(QStringLiteral("q"));
    // Three pixels above the viewport's bottom edge, below the three rows, so the click hits no
    // node.
    const QPoint below(10, frm->chapterTree().viewport()->height() - 3);
    QTest::mouseClick(frm->chapterTree().viewport(), Qt::LeftButton, {}, below);

    EXPECT_EQ(shownText(), QStringLiteral("qТекст 0"));
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("qТекст 0"));
}

// replaceTree with an empty outline leaves the tree without nodes. A click and a reload then have
// nothing to load, so the editor keeps chapter 0 and still writes into slot 0.
TEST_F(ChapterSyncTest, WithAnEmptyTreeAClickAndAReloadLeaveTheEditorAlone)
{
    startWithBook();
    frm->chapterTree().chapterModel()->replaceTree([this] { frm->openBook().replaceOutline({}); });
    frm->tvContentClick();
    frm->ReloadRVE();

    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    type(QStringLiteral("y"));  // edits still go into the shown chapter's own slot
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("yТекст 0"));
}

// Appends a node whose slot was never handed out, first 10000 and then -1, makes it current and
// forces SwitchRazdel. Both times the switch must be refused, leaving chapter 0 shown.
TEST_F(ChapterSyncTest, ANodeCarryingASlotNeverHandedOutIsNotLoaded)
{
    startWithBook();
    for (const qint32 slot : {10000, -1}) {
        QList<ChapterNode> outline = frm->openBook().outline();
        outline.append({0, slot, QStringLiteral("чужой")});
        frm->chapterTree().chapterModel()->replaceTree([&] { frm->openBook().replaceOutline(outline); });
        frm->chapterTree().setCurrentIndex(treeNodes(frm->chapterTree()).last());
        frm->SwitchRazdel();
    }

    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
}

} // namespace
