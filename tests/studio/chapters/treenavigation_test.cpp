// Which move and go-to commands are enabled for a selected chapter, where the go-to commands
// go (through collapsed chapters too), and which mouse clicks in the tree switch chapters.

#include "treewindow.h"

#include "platform/ui/pageeditor.h"
#include "studio/chapters/chaptertree.h"

#include <QAction>
#include <QTest>
#include <QTextCursor>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// The eight commands whose enabled state ReloadButtonsTest reads, in the order its expected
// strings list them; each name starts with the eight-character prefix "rvAction".
const QStringList kMoveAndGoTo = {"rvActionUp",   "rvActionDown",     "rvActionLeft", "rvActionRight",
                                  "rvActionFirst", "rvActionBackward", "rvActionLast", "rvActionForward"};

// One row of the enabled-commands table: a tree shape to open, the node to make current, and the
// space-separated names of the commands expected to be disabled.
struct ButtonCase {
    const char *name;
    const char *shape;
    const char *selected;  // nullptr: no node selected
    const char *disabled;  // the disabled commands, without the "rvAction" prefix
    // Lets gtest print a case by its name in test output and failure messages.
    friend void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }
};

class ReloadButtonsTest : public TreeWindowTest, public testing::WithParamInterface<ButtonCase> {};

// The current index is set directly, so the enabled states follow from the selection alone, and an
// invalid index stands for no selection.
TEST_P(ReloadButtonsTest, TheSelectedChapterEnablesItsMovesAndGoTos)
{
    const ButtonCase &c = GetParam();
    openShape(QString::fromUtf8(c.shape));
    frm->chapterTree().setCurrentIndex(c.selected ? node(QString::fromUtf8(c.selected)) : QModelIndex());

    // Disabled names are collected in kMoveAndGoTo order, so each expected string must keep that
    // order: for "A B" with A selected it reads "Up Left First Backward".
    QStringList disabled;
    for (const QString &name : kMoveAndGoTo)
        if (!frm->action(name)->isEnabled())
            disabled << name.mid(8);
    EXPECT_EQ(disabled.join(QLatin1Char(' ')), QString::fromUtf8(c.disabled));
}

// Each row names exactly the commands that must be off: secondSubchapter expects none disabled,
// noSelection expects all eight, and the lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, ReloadButtonsTest,
    testing::Values(
        ButtonCase{"onlyChapter", "A", "A", "Up Down Left First Backward Last Forward"},
        ButtonCase{"firstOfTwo", "A B", "A", "Up Left First Backward"},  // Right stays on at the top
        ButtonCase{"lastOfTwo", "A B", "B", "Down Left Last Forward"},
        ButtonCase{"firstSubchapter", "P .A .B C", "A", "Right"},
        ButtonCase{"secondSubchapter", "P .A .B C", "B", ""},
        ButtonCase{"chapterAfterASubtree", "P .A ..A1 B", "B", "Down Left Last Forward"},
        ButtonCase{"deepestLastNode", "P .A ..A1", "A1", "Down Right Last Forward"},
        ButtonCase{"middleOfTheTree", "A B .B1 C", "B", "Left"},
        ButtonCase{"noSelection", "A B", nullptr, "Up Down Left Right First Backward Last Forward"}),
    [](const auto &info) { return std::string(info.param.name); });

using TreeNavigationTest = TreeWindowTest;

// After expandAll the last visible row is B, so Key_End makes B current. The command states must
// follow that keyboard change even though the editor keeps showing chapter A.
TEST_F(TreeNavigationTest, SelectingTheLastChapterWithTheKeyboardDisablesNextAndLast)
{
    openShape(QStringLiteral("A .A1 B"));
    frm->chapterTree().expandAll();
    frm->chapterTree().setFocus();
    QTest::keyClick(&frm->chapterTree(), Qt::Key_End);
    ASSERT_EQ(selectedName(), QStringLiteral("B"));
    EXPECT_FALSE(frm->action(QStringLiteral("rvActionForward"))->isEnabled());
    EXPECT_FALSE(frm->action(QStringLiteral("rvActionLast"))->isEnabled());
    EXPECT_TRUE(frm->action(QStringLiteral("rvActionBackward"))->isEnabled());
    EXPECT_EQ(shownText(), QStringLiteral("Текст A"));  // the keyboard switches nothing
}

// The tree is collapsed at every level, and each go-to must reveal its target, store the editor's
// text into the slot it leaves and load the target's slot. "1" is typed into A before leaving it
// and "2" into A1, so coming back to A later shows its stored "1Текст A".
TEST_F(TreeNavigationTest, GoToCommandsWalkThroughCollapsedChaptersStoringAndLoading)
{
    openShape(QStringLiteral("A .A1 ..A11 B"));
    frm->chapterTree().collapseAll();
    type(QStringLiteral("1"));

    frm->action(QStringLiteral("rvActionForward"))->trigger();
    EXPECT_EQ(selectedName(), QStringLiteral("A1"));
    EXPECT_TRUE(expanded(QStringLiteral("A")));
    EXPECT_EQ(shownText(), QStringLiteral("Текст A1"));
    // Slot 1 is A1's, since bookOfShape gives the k-th chapter of the shape slot k.
    EXPECT_EQ(frm->openBook().curRazdel(), 1);
    EXPECT_EQ(slotText(0), QStringLiteral("1Текст A"));

    type(QStringLiteral("2"));
    frm->action(QStringLiteral("rvActionForward"))->trigger();
    EXPECT_EQ(selectedName(), QStringLiteral("A11"));
    EXPECT_TRUE(expanded(QStringLiteral("A1")));
    EXPECT_EQ(slotText(1), QStringLiteral("2Текст A1"));

    // Collapsing again means Backward from B to A11 has to expand both A and A1, which the valid
    // visual rect of A11 below confirms.
    frm->chapterTree().collapseAll();
    frm->action(QStringLiteral("rvActionLast"))->trigger();
    EXPECT_EQ(selectedName(), QStringLiteral("B"));
    frm->action(QStringLiteral("rvActionBackward"))->trigger();
    EXPECT_EQ(selectedName(), QStringLiteral("A11"));
    EXPECT_TRUE(frm->chapterTree().visualRect(node(QStringLiteral("A11"))).isValid());
    EXPECT_EQ(shownText(), QStringLiteral("Текст A11"));
    frm->action(QStringLiteral("rvActionFirst"))->trigger();
    EXPECT_EQ(selectedName(), QStringLiteral("A"));
    EXPECT_EQ(shownText(), QStringLiteral("1Текст A"));
    EXPECT_EQ(slotText(0), QStringLiteral("1Текст A"));
    EXPECT_EQ(slotText(1), QStringLiteral("2Текст A1"));
    // Slot 3 is B's: the walk passed through B without typing, so its text is unchanged.
    EXPECT_EQ(slotText(3), QStringLiteral("Текст B"));
}

// Forward shows B, so "b" goes into slot 1. The click on the third chapter then stores B's text
// there and shows C, leaving slot 0 of A untouched.
TEST_F(TreeNavigationTest, AfterAGoToATreeClickStoresTheChapterItShowed)
{
    openShape(QStringLiteral("A B C"));
    frm->rvActionForwardExecute();
    type(QStringLiteral("b"));
    clickChapter(2);
    EXPECT_EQ(slotText(1), QStringLiteral("bТекст B"));
    EXPECT_EQ(slotText(0), QStringLiteral("Текст A"));
    EXPECT_EQ(shownText(), QStringLiteral("Текст C"));
}

TEST_F(TreeNavigationTest, AGoToCommandWithoutATargetDoesNothing)
{
    // Previous on the first chapter and next on the last one (a shortcut while disabled).
    openShape(QStringLiteral("A B"));
    // Each pair holds a member-function pointer, so one loop runs both commands through ->* on the
    // window.
    for (auto [selected, command] : {std::pair{"A", &TfrmMain::rvActionBackwardExecute},
                                     std::pair{"B", &TfrmMain::rvActionForwardExecute}}) {
        select(QString::fromUtf8(selected));
        // The caret is moved off position 0 first, so a reload, which puts the caret at the start,
        // would show up in the position check below.
        frm->pageEditor().moveCursor(QTextCursor::End);
        (frm.get()->*command)();
        EXPECT_EQ(selectedName(), QString::fromUtf8(selected));
        // A's text is expected for both rows, because select only changes the current node and
        // never loads it, even when B is selected.
        EXPECT_EQ(shownText(), QStringLiteral("Текст A"));
        EXPECT_NE(frm->pageEditor().textCursor().position(), 0);  // nothing was loaded
    }
}

// Where a mouse gesture in the tree happens, and what it does.
enum class Gesture { RightClickOnAnotherNode, ClickOnAnExpandButton, ClickOnEmptySpace, CtrlClickOnTheSelected,
                     PressOnEmptySpaceMovedOverANode };

struct ClickCase {
    const char *name;
    Gesture gesture;
    bool switches;  // the selected chapter C is stored and loaded
    friend void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }
};

// Returns viewport coordinates, because these gestures are sent to the viewport widget rather than
// to the window.
class TreeClickTest : public TreeWindowTest, public testing::WithParamInterface<ClickCase> {
protected:
    QPoint titleOf(const char *name) const
    {
        return frm->chapterTree().visualRect(node(QString::fromUtf8(name))).center();
    }
};

// C is made current without a switch, so the editor still shows A. A gesture that switches loads
// C, and every gesture must leave C as the only selected node.
TEST_P(TreeClickTest, OnlyLeftClicksSwitchAndNoneSelectsAnotherChapterUnasked)
{
    openShape(QStringLiteral("A .A1 B C"));
    frm->chapterTree().expandAll();
    select(QStringLiteral("C"));  // selected, not shown
    QWidget *viewport = frm->chapterTree().viewport();
    // Five pixels in from the viewport's bottom-right corner, used as a spot with no row under it.
    const QPoint empty(viewport->width() - 5, viewport->height() - 5);
    switch (GetParam().gesture) {
    case Gesture::RightClickOnAnotherNode:
        QTest::mouseClick(viewport, Qt::RightButton, {}, titleOf("B"));
        break;
    case Gesture::ClickOnAnExpandButton: {
        const QRect a = frm->chapterTree().visualRect(node(QStringLiteral("A")));
        // The expand button lies in the indentation left of A's rect. A click half an indentation
        // left of that rect, at its vertical centre, hits the button and collapses A, which
        // expandAll had opened.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(a.left() - frm->chapterTree().indentation() / 2, a.center().y()));
        EXPECT_FALSE(expanded(QStringLiteral("A")));
        break;
    }
    case Gesture::ClickOnEmptySpace:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        break;
    case Gesture::CtrlClickOnTheSelected:
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, titleOf("C"));
        break;
    case Gesture::PressOnEmptySpaceMovedOverANode:
        QTest::mousePress(viewport, Qt::LeftButton, {}, empty);
        // The move is built by hand so that it carries the left button as held while passing over
        // B after the press on empty space.
        QMouseEvent move(QEvent::MouseMove, titleOf("B"), viewport->mapToGlobal(titleOf("B")), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, titleOf("B"));
        break;
    }

    EXPECT_EQ(selectedName(), QStringLiteral("C"));
    // The selection must be exactly C, so no gesture may add B or any other node.
    EXPECT_EQ(frm->chapterTree().selectionModel()->selectedIndexes(), QModelIndexList{node(QStringLiteral("C"))});
    // Only the right click is expected to keep A shown. Each left-button gesture loads the current
    // node C.
    EXPECT_EQ(shownText(), GetParam().switches ? QStringLiteral("Текст C") : QStringLiteral("Текст A"));
}

// Each test is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(
    Table, TreeClickTest,
    testing::Values(ClickCase{"rightClickOnAnotherNode", Gesture::RightClickOnAnotherNode, false},
                    ClickCase{"clickOnAnExpandButton", Gesture::ClickOnAnExpandButton, true},
                    ClickCase{"clickOnEmptySpace", Gesture::ClickOnEmptySpace, true},
                    ClickCase{"ctrlClickOnTheSelected", Gesture::CtrlClickOnTheSelected, true},
                    ClickCase{"pressOnEmptySpaceMovedOverANode", Gesture::PressOnEmptySpaceMovedOverANode, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
