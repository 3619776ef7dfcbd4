// A chapter dragged onto another with the mouse, on a real X display: the drag runs through
// the platform's drag and drop, as it does for the author.

#include "treewindow.h"

#include "studio/chapters/chaptertree.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

class TreeDragTest : public TreeWindowTest {
protected:
    // A node's title centre in the main window's coordinates, where QTest sends window events.
    QPoint titleOf(const char *name) const
    {
        const QRect title = frm->chapterTree().visualRect(node(QString::fromUtf8(name)));
        return frm->chapterTree().viewport()->mapTo(frm->window(), title.center());
    }

    // Presses on `from`, moves past the drag distance and, once the drag has started, moves
    // over `to` and releases there.
    void drag(const char *from, const char *to)
    {
        QWindow *window = frm->windowHandle();
        const QPoint start = titleOf(from);
        const QPoint target = titleOf(to);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(2, 2));
        // The drag runs its own event loop: the rest of the gesture comes from inside it.
        QTimer::singleShot(50, window, [window, target] {
            QTest::mouseMove(window, target + QPoint(0, 2));
            QTest::mouseMove(window, target);
            QTest::mouseRelease(window, Qt::LeftButton, {}, target);
        });
        QTest::mouseMove(window, start + QPoint(2, 4 * QGuiApplication::styleHints()->startDragDistance()));
        QTest::qWait(50);
    }
};

TEST_F(TreeDragTest, ADraggedChapterLandsBeforeTheOneItIsDroppedOnAndTheShownOneStays)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    openShape(QStringLiteral("A B C .C1"));
    frm->chapterTree().expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));

    drag("C", "A");

    ASSERT_EQ(shape(), QStringLiteral("C .C1 A B"));
    EXPECT_EQ(selectedName(), QStringLiteral("C"));
    EXPECT_TRUE(expanded(QStringLiteral("C")));
    EXPECT_TRUE(frm->openBook().isModified());
    EXPECT_EQ(shownText(), QStringLiteral("Текст A"));  // a drag switches nothing
    type(QStringLiteral("a"));
    EXPECT_EQ(slotText(0), QStringLiteral("aТекст A"));
    EXPECT_EQ(slotText(2), QStringLiteral("Текст C"));
}

TEST_F(TreeDragTest, ADropOnTheDraggedChaptersOwnSubchapterChangesNothing)
{
    openShape(QStringLiteral("A B .B1 C"));
    frm->chapterTree().expandAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));

    drag("B", "B1");

    EXPECT_EQ(shape(), QStringLiteral("A B .B1 C"));
    EXPECT_EQ(selectedName(), QStringLiteral("B"));  // the press selected it
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_EQ(shownText(), QStringLiteral("Текст A"));
}

} // namespace
