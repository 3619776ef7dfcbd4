// New chapter and subchapter, rename, delete: where the node goes, which slot and id it gets,
// what the editor shows afterwards, and the limits (the last slot, the only chapter).

#include "treewindow.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/pageeditor.h"
#include "studio/chapters/chaptertree.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <limits>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

using TreeCommandsTest = TreeWindowTest;

// The new chapter becomes a sibling of the selected chapter and is placed after that chapter's
// last sibling, not right after the chapter itself.
TEST_F(TreeCommandsTest, NewChapterGoesAfterTheLastSiblingAndIsSelectedShownAndInEditing)
{
    // A has the children B, C and D, and E is top level; the five chapters take slots 0–4.
    openShape(QStringLiteral("A .B .C .D E"));
    type(QStringLiteral("+"));  // into A, the shown chapter
    select(QStringLiteral("B"));
    frm->action(QStringLiteral("rvActionNewRazdel"))->trigger();

    // B was selected, so the new chapter joins B's siblings under A and comes after D.
    EXPECT_EQ(shape(), QStringLiteral("A .B .C .D .Новый раздел E"));
    const QModelIndex added = frm->chapterTree().currentIndex();
    // In tree order A, B, C, D and the new chapter, the new one is node 4.
    EXPECT_EQ(added, treeNodes(frm->chapterTree()).value(4));
    // With slots 0–4 taken, the next slot is 5; the largest id was 4, so the id is 5 as well.
    EXPECT_EQ(added.data(Qt::UserRole).toInt(), 5);
    EXPECT_EQ(frm->openBook().lastRazdel(), 5);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 5);
    EXPECT_EQ(frm->openBook().chapterId(5), 5);
    EXPECT_EQ(frm->openBook().curRazdel(), 5);
    EXPECT_EQ(shownText(), QString());
    EXPECT_TRUE(frm->openBook().content(5).isEmpty());
    EXPECT_EQ(slotText(0), QStringLiteral("+Текст A"));  // the shown chapter was stored first
    // ASSERT stops the test here, so the next line never reads from a null editor.
    ASSERT_NE(titleEditor(), nullptr);
    EXPECT_EQ(titleEditor()->text(), QStringLiteral("Новый раздел"));
    EXPECT_TRUE(frm->openBook().isModified());
}

// No chapter is selected here, so the command acts on the chapter selected when the book opened,
// and the shape shows that chapter is A.
TEST_F(TreeCommandsTest, NewSubchapterGoesAfterTheLastSubchapter)
{
    openShape(QStringLiteral("A .A1 .A2 B"));
    frm->action(QStringLiteral("rvActionNewPodrazdel"))->trigger();

    EXPECT_EQ(shape(), QStringLiteral("A .A1 .A2 .Новый раздел B"));
    EXPECT_EQ(selectedName(), QStringLiteral("Новый раздел"));
    // A, A1, A2 and B take slots 0–3, so the new subchapter gets slot 4.
    EXPECT_EQ(frm->openBook().curRazdel(), 4);
    EXPECT_EQ(shownText(), QString());
    EXPECT_NE(titleEditor(), nullptr);
}

struct TitleEditCase {
    const char *name;
    // A pointer to a member function of the window; each non-null one is a handler that opens the
    // title editor.
    void (TfrmMain::*command)();  // nullptr: F2 in the tree
    const char *typed;            // nullptr: nothing typed
    // The key that ends the edit: Return commits and Escape cancels.
    Qt::Key key;
    const char *title;
    // Whether the book must then be marked as changed.
    bool modified;
    friend void PrintTo(const TitleEditCase &c, std::ostream *os) { *os << c.name; }
};

class TitleEditTest : public TreeWindowTest, public testing::WithParamInterface<TitleEditCase> {};

TEST_P(TitleEditTest, TheTitleIsWhatTheEditLeaves)
{
    const TitleEditCase &c = GetParam();
    openShape(QStringLiteral("A B"));
    select(QStringLiteral("B"));
    // Either a command opens the editor, or the tree gets the focus and F2 opens it there.
    if (c.command) {
        (frm.get()->*c.command)();
    } else {
        frm->chapterTree().setFocus();
        QTest::keyClick(&frm->chapterTree(), Qt::Key_F2);
    }
    QLineEdit *editor = titleEditor();
    // The ASSERT keeps a missing editor from being used below.
    ASSERT_NE(editor, nullptr);
    // With no typed text, the editor keeps the title it opened with.
    if (c.typed)
        typeInto(editor, QString::fromUtf8(c.typed));
    QTest::keyClick(editor, c.key);
    QCoreApplication::processEvents();  // Enter commits through a queued call

    EXPECT_EQ(selectedName(), QString::fromUtf8(c.title));
    EXPECT_EQ(frm->openBook().isModified(), c.modified);
    // The edit must be closed whichever key ended it.
    EXPECT_EQ(titleEditor(), nullptr);
}

using M = TfrmMain;

// A new chapter or a rename marks the book even when cancelled, whereas an edit begun in the tree
// marks it only when the title changes.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleEditTest,
    testing::Values(
        TitleEditCase{"newChapterEnterKeepsTheTypedTitle", &M::rvActionNewRazdelExecute, "Введение", Qt::Key_Return, "Введение", true},
        TitleEditCase{"newChapterEscapeKeepsTheDefaultTitle", &M::rvActionNewRazdelExecute, "Введение", Qt::Key_Escape, "Новый раздел", true},
        TitleEditCase{"renameEnterKeepsTheTypedTitle", &M::rvActionRenameExecute, "Итоги", Qt::Key_Return, "Итоги", true},
        TitleEditCase{"renameMarksTheBookEvenWhenCancelled", &M::rvActionRenameExecute, "Итоги", Qt::Key_Escape, "B", true},
        TitleEditCase{"editInTheTreeMarksAChangedTitle", nullptr, "Итоги", Qt::Key_Return, "Итоги", true},
        TitleEditCase{"editInTheTreeLeavesAnUnchangedTitleUnmarked", nullptr, nullptr, Qt::Key_Return, "B", false},
        TitleEditCase{"editInTheTreeCancelledIsNoChange", nullptr, "Итоги", Qt::Key_Escape, "B", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Ids are never reused: the largest id handed out plus one is what the next chapter gets.
TEST_F(TreeCommandsTest, ANewChapterGetsTheLargestIdPlusOneAndTheNextUnusedSlotAfterDeletions)
{
    // With no arguments the program opens a book whose only chapter has the default title, as the
    // ASSERT below confirms.
    start();
    frm->rvActionNewRazdelExecute();
    frm->rvActionNewRazdelExecute();
    frm->rvActionDelRazdelExecute();  // the second new chapter: slot 2, id 2
    frm->rvActionDelRazdelExecute();  // the first one: slot 1, id 1
    // Slots 1 and 2 are free again, but the shape is back to the one starting chapter.
    ASSERT_EQ(shape(), QStringLiteral("Новый раздел"));

    frm->rvActionNewRazdelExecute();
    // The next chapter gets slot 3 and not 1: deleted slots are not handed out again before the
    // book is opened anew.
    EXPECT_EQ(frm->chapterTree().currentIndex().data(Qt::UserRole).toInt(), 3);
    EXPECT_EQ(frm->openBook().chapterId(3), 3);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 3);
}

// The ids in the file are 4, 9 and 2, so the next id is 9 + 1 = 10, whatever ids were handed out
// before the open.
TEST_F(TreeCommandsTest, AfterAnOpenSlotsFollowTheRecordsAndIdsTheLargestInTheFile)
{
    BookData book = bookOfShape(QStringLiteral("A .B C"));
    book.chapters[0].id = 4;
    book.chapters[1].id = 9;
    book.chapters[2].id = 2;
    start();
    frm->rvActionNewRazdelExecute();
    // These allocate slots 1 and 2 in the book open before; the open must restart the slot count
    // from the new file's records.
    frm->rvActionNewRazdelExecute();  // slots 1 and 2 of the book replaced by the open
    // The file path and the No answer are set before the open command runs, because the open asks
    // for a file and about saving.
    openAnswer = writeBook(QStringLiteral("ids.qvb"), book);
    answers.push_back(QMessageBox::No);  // the two new chapters are not saved
    frm->rvActionOpen1Execute();
    select(QStringLiteral("B"));

    frm->rvActionNewPodrazdelExecute();
    EXPECT_EQ(shape(), QStringLiteral("A .B ..Новый раздел C"));
    // The file's three records take slots 0–2, so the new subchapter gets slot 3.
    EXPECT_EQ(frm->chapterTree().currentIndex().data(Qt::UserRole).toInt(), 3);
    EXPECT_EQ(frm->openBook().chapterId(3), 10);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 10);
}

// What is typed after a deletion goes into the chapter the page shows, never into a deleted one.
TEST_F(TreeCommandsTest, DeletingTheShownChapterShowsTheChapterSelectedInItsPlace)
{
    // The page shows B after the click on tree node 1, so "y" goes into B.
    openShape(QStringLiteral("A B C"));
    clickChapter(1);
    type(QStringLiteral("y"));
    frm->action(QStringLiteral("rvActionDelRazdel"))->trigger();

    EXPECT_EQ(shape(), QStringLiteral("A C"));
    EXPECT_EQ(selectedName(), QStringLiteral("C"));
    EXPECT_EQ(frm->chapterTree().selectionModel()->selectedIndexes(), QModelIndexList{node(QStringLiteral("C"))});
    // The page now shows C, the chapter selected in B's place, from C's slot 2.
    EXPECT_EQ(shownText(), QStringLiteral("Текст C"));
    EXPECT_EQ(frm->openBook().curRazdel(), 2);
    EXPECT_TRUE(frm->openBook().isModified());
    type(QStringLiteral("x"));
    // "x" went into C's slot, which shows the page is no longer tied to the deleted slot.
    EXPECT_EQ(slotText(2), QStringLiteral("xТекст C"));
    // The deleted chapter's slot still holds its text in memory, but the save below leaves it out.
    EXPECT_EQ(slotText(1), QStringLiteral("yТекст B"));

    saveAnswer = path(QStringLiteral("saved.qvb"));
    frm->rvActionSaveAs1Execute();
    // The saved file holds only the two chapters left in the tree, A and C with its "x".
    const BookData saved = loadBookFile(path(QStringLiteral("saved.qvb")), {});
    ASSERT_EQ(saved.chapters.size(), 2);
    EXPECT_EQ(plainText(saved.chapters[0].content), QStringLiteral("Текст A"));
    EXPECT_EQ(plainText(saved.chapters[1].content), QStringLiteral("xТекст C"));
}

// A is selected on opening, so A and its two levels of subchapters go together.
TEST_F(TreeCommandsTest, DeletingAChapterRemovesItsSubchaptersAndShowsTheOneSelectedAfterIt)
{
    openShape(QStringLiteral("A .A1 ..A11 B"));
    frm->rvActionDelRazdelExecute();

    EXPECT_EQ(shape(), QStringLiteral("B"));
    EXPECT_EQ(selectedName(), QStringLiteral("B"));
    EXPECT_EQ(shownText(), QStringLiteral("Текст B"));
    // B keeps its slot 3 after A, A1 and A11 in slots 0–2 are deleted.
    EXPECT_EQ(frm->openBook().curRazdel(), 3);
}

// With its only child gone, the parent B is selected and stays selected, not just current.
TEST_F(TreeCommandsTest, DeletingAnOnlySubchapterSelectsItsParent)
{
    openShape(QStringLiteral("A B .B1 C"));
    select(QStringLiteral("B1"));
    frm->rvActionDelRazdelExecute();

    EXPECT_EQ(shape(), QStringLiteral("A B C"));
    EXPECT_EQ(selectedName(), QStringLiteral("B"));
    EXPECT_TRUE(frm->chapterTree().selectionModel()->isSelected(frm->chapterTree().currentIndex()));
    // Up is enabled because B has A before it; Left is disabled because B is already top level.
    EXPECT_TRUE(frm->action(QStringLiteral("rvActionUp"))->isEnabled());
    EXPECT_FALSE(frm->action(QStringLiteral("rvActionLeft"))->isEnabled());
}

// Each of the two books has one top-level chapter A, with or without subchapters.
TEST_F(TreeCommandsTest, TheOnlyTopLevelChapterIsNeverDeleted)
{
    for (const char *book : {"A", "A .A1 .A2"}) {
        openShape(QString::fromUtf8(book));
        frm->rvActionDelRazdelExecute();
        EXPECT_EQ(shape(), QString::fromUtf8(book));
        EXPECT_EQ(selectedName(), QStringLiteral("A"));
        EXPECT_FALSE(frm->openBook().isModified());
        // The window is dropped so that the next openShape starts with a fresh one.
        frm.reset();
    }
}

struct LimitCase {
    const char *name;
    void (TfrmMain::*command)();
    friend void PrintTo(const LimitCase &c, std::ostream *os) { *os << c.name; }
};

// Each row is one command that needs a new slot and a new id; the test runs it at each limit.
class ChapterLimitTest : public TreeWindowTest, public testing::WithParamInterface<LimitCase> {
protected:
    // Runs the command through the handler guard, as a ribbon button does.
    void runCommand() { runHandler(frm.get(), [this] { (frm.get()->*GetParam().command)(); }); }

    // Opens the book "A B" (B's id `idOfB`) with the page's whole text selected, as the selection
    // commands would take it, and the slots up to `lastSlot` handed out, as chapters added and
    // deleted since the book was opened leave them.
    void openWithSlotsUpTo(qint32 lastSlot, qint32 idOfB = 1)
    {
        // Any window from an earlier call is dropped, because the test opens the book three times.
        frm.reset();
        BookData book = bookOfShape(QStringLiteral("A B"));
        book.chapters[1].id = idOfB;
        start({writeBook(QStringLiteral("book.qvb"), book)});
        // The whole page is selected so that the selection commands have text to move.
        QTextCursor cursor = frm->pageEditor().textCursor();
        cursor.select(QTextCursor::Document);
        frm->pageEditor().setTextCursor(cursor);
        // Allocating the slots directly stands in for chapters added and deleted, without changing
        // the tree.
        while (frm->openBook().lastRazdel() < lastSlot)
            frm->openBook().allocateChapterSlot();
    }

    // Exactly one message box with this text, and the tree, the selection, the page and the slots
    // are as after opening.
    void expectNothingChanged(const QString &message)
    {
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, message);
        EXPECT_EQ(shape(), QStringLiteral("A B"));
        EXPECT_EQ(selectedName(), QStringLiteral("A"));
        EXPECT_EQ(frm->openBook().curRazdel(), 0);
        EXPECT_EQ(shownText(), QStringLiteral("Текст A"));
        // Valid slots are 0 to kMaxChapters − 1, so the slot at kMaxChapters must never be handed
        // out.
        EXPECT_FALSE(frm->openBook().isHandedOut(kMaxChapters));  // nothing beyond the table
        EXPECT_FALSE(frm->openBook().isModified());
        // The boxes are cleared so that the next phase counts only its own messages.
        boxes.clear();
    }
};

TEST_P(ChapterLimitTest, WithoutASlotOrAnIdLeftTheCommandSaysSoAndChangesNothing)
{
    // With the last slot kMaxChapters − 1 already handed out, no slot is left.
    openWithSlotsUpTo(kMaxChapters - 1);
    const qint32 largestId = frm->openBook().maxRazdelId();
    runCommand();
    expectNothingChanged(text::book::noChapterSlotLeft);
    EXPECT_EQ(frm->openBook().lastRazdel(), kMaxChapters - 1);
    EXPECT_EQ(frm->openBook().maxRazdelId(), largestId);

    // B's id is the largest qint32, so the largest id plus one would overflow and no id is left,
    // though slots are.
    openWithSlotsUpTo(1, std::numeric_limits<qint32>::max());  // a book file may carry any id
    runCommand();
    expectNothingChanged(text::book::noChapterIdLeft);
    EXPECT_EQ(frm->openBook().lastRazdel(), 1);

    // Slots up to kMaxChapters − 2 are taken, so exactly one slot, kMaxChapters − 1, is left, and
    // the command must use it.
    openWithSlotsUpTo(kMaxChapters - 2);  // the very last slot is still handed out
    const qint32 idBefore = frm->openBook().maxRazdelId();
    runCommand();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(frm->openBook().curRazdel(), kMaxChapters - 1);
    // The new chapter takes the last slot and the largest id plus one.
    EXPECT_EQ(frm->openBook().chapterId(kMaxChapters - 1), idBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ChapterLimitTest,
                         testing::Values(LimitCase{"newChapter", &M::rvActionNewRazdelExecute},
                                         LimitCase{"newSubchapter", &M::rvActionNewPodrazdelExecute},
                                         LimitCase{"selectionToNewChapter", &M::rvActionToNewRazdelExecute},
                                         LimitCase{"selectionToNewSubchapter", &M::rvActionToNewPodrazdelExecute}),
                         [](const auto &info) { return std::string(info.param.name); });

// With no current chapter, the tree, navigation and selection commands must leave the book as it
// is.
TEST_F(TreeCommandsTest, CommandsWithoutASelectedChapterDoNothing)
{
    openShape(QStringLiteral("A .A1 B"));
    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.select(QTextCursor::Document);
    frm->pageEditor().setTextCursor(cursor);
    // An invalid index clears the current chapter, while the page still shows A.
    frm->chapterTree().setCurrentIndex({});
    for (const QString &name : {"rvActionUp", "rvActionDown", "rvActionLeft", "rvActionRight", "rvActionFirst",
                                "rvActionBackward", "rvActionLast", "rvActionForward"})
        EXPECT_FALSE(frm->action(name)->isEnabled()) << name.toStdString();

    // Shortcuts and direct calls still reach the handlers.
    for (void (TfrmMain::*command)() :
         {&M::rvActionUpExecute, &M::rvActionDownExecute, &M::rvActionLeftExecute, &M::rvActionRightExecute,
          &M::rvActionFirstExecute, &M::rvActionBackwardExecute, &M::rvActionLastExecute,
          &M::rvActionForwardExecute, &M::rvActionRenameExecute, &M::rvActionDelRazdelExecute,
          &M::rvActionToNameExecute, &M::rvActionToNewRazdelExecute, &M::rvActionToNewPodrazdelExecute,
          &M::N6Click, &M::N7Click})
        (frm.get()->*command)();

    EXPECT_EQ(shape(), QStringLiteral("A .A1 B"));
    EXPECT_FALSE(frm->chapterTree().currentIndex().isValid());
    EXPECT_EQ(shownText(), QStringLiteral("Текст A"));
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    // A, A1 and B use slots 0–2, so no command allocated a slot.
    EXPECT_EQ(frm->openBook().lastRazdel(), 2);
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_EQ(titleEditor(), nullptr);
}

// A move rearranges the tree and nothing else: the shown chapter, its slot and the other slots'
// texts stay as they were.
TEST_F(TreeCommandsTest, MovesChangeTheTreeOnlyAndMarkTheBookOnlyWhenItChanged)
{
    openShape(QStringLiteral("A B C"));
    frm->rvActionRightExecute();  // the first chapter: enabled, but nothing moves
    EXPECT_FALSE(frm->openBook().isModified());

    select(QStringLiteral("C"));
    // C is the last sibling, so Down is disabled until the move.
    EXPECT_FALSE(frm->action(QStringLiteral("rvActionDown"))->isEnabled());
    // Up swaps C with B, its previous sibling.
    frm->action(QStringLiteral("rvActionUp"))->trigger();

    EXPECT_EQ(shape(), QStringLiteral("A C B"));
    EXPECT_EQ(selectedName(), QStringLiteral("C"));
    EXPECT_TRUE(frm->action(QStringLiteral("rvActionDown"))->isEnabled());
    EXPECT_TRUE(frm->openBook().isModified());
    // The page keeps showing A even though C, the selected chapter, moved.
    EXPECT_EQ(shownText(), QStringLiteral("Текст A"));
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    type(QStringLiteral("a"));
    EXPECT_EQ(slotText(0), QStringLiteral("aТекст A"));
    // C's slot 2 is untouched by the move.
    EXPECT_EQ(slotText(2), QStringLiteral("Текст C"));
}

TEST_F(TreeCommandsTest, ThePopUpExpandsAndCollapsesTheSelectedChapterOrAll)
{
    openShape(QStringLiteral("A .A1 ..A11 B .B1"));
    // After N10Click none of A, A1 and B is expanded, which is the state the rest of the test
    // starts from.
    frm->N10Click();
    // Wraps the fixture's expanded() so that the checks can pass plain string literals.
    const auto expanded = [this](const char *name) { return TreeWindowTest::expanded(QString::fromUtf8(name)); };
    EXPECT_FALSE(expanded("A") || expanded("A1") || expanded("B"));

    frm->N6Click();  // A, one level
    EXPECT_TRUE(expanded("A"));
    EXPECT_FALSE(expanded("A1"));
    // After N7Click, A is collapsed again.
    frm->N7Click();
    EXPECT_FALSE(expanded("A"));

    // After N9Click every level is open, A1 as well as A and B.
    frm->N9Click();
    EXPECT_TRUE(expanded("A") && expanded("A1") && expanded("B"));
    frm->N10Click();
    EXPECT_FALSE(expanded("A") || expanded("A1") || expanded("B"));
}

} // namespace
