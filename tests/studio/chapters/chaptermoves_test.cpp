// A move on screen keeps the nodes themselves: their expansion, the selection, and no selection
// signal reaches the window; the move's new parent opens.

#include "treeshape.h"

#include "studio/chapters/chapteroutline.h"
#include "studio/chapters/chaptertree.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A book and its tree on screen, moved as the move commands move them.
class ChapterMoveStateTest : public testing::Test {
protected:
    void build(const char *shape)
    {
        book.replaceOutline(outlineOfShape(QString::fromUtf8(shape)));
        showOutline(tree, book.outline());
    }
    bool move(QTreeWidgetItem *node, ChapterMove move)
    {
        const std::optional<qsizetype> moved = book.moveChapter(tree.absoluteIndex(node), move);
        if (moved)
            followOutline(tree, book.outline(), *moved);
        return moved.has_value();
    }

    OpenBook book;
    ChapterTree tree;
};

TEST_F(ChapterMoveStateTest, AMoveKeepsExpansionAndSelectionAndRaisesNoSelectionSignal)
{
    build("A B .B1 ..B11 .B2 C");
    QTreeWidgetItem *a = nodeNamed(tree, QStringLiteral("A"));
    QTreeWidgetItem *b = nodeNamed(tree, QStringLiteral("B"));
    QTreeWidgetItem *b1 = nodeNamed(tree, QStringLiteral("B1"));
    b->setExpanded(true);
    b1->setExpanded(false);
    a->setExpanded(false);
    tree.setCurrentItem(b);
    QSignalSpy current(&tree, &QTreeWidget::currentItemChanged);
    QSignalSpy selection(&tree, &QTreeWidget::itemSelectionChanged);

    ASSERT_TRUE(move(b, ChapterMove::Right));  // into A, which was collapsed

    EXPECT_EQ(shapeOf(tree), QStringLiteral("A .B ..B1 ...B11 ..B2 C"));
    EXPECT_TRUE(b->isExpanded());
    EXPECT_FALSE(b1->isExpanded());
    EXPECT_TRUE(a->isExpanded());  // the new parent opens to show the moved chapter
    EXPECT_EQ(tree.currentItem(), b);
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem *>{b});
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(selection.count(), 0);
}

TEST_F(ChapterMoveStateTest, MovingAnotherNodeKeepsTheSelectedOne)
{
    // Left of a childless chapter moves its former parent too; the chapter stays selected.
    build("P .A .B ..B1");
    QTreeWidgetItem *p = nodeNamed(tree, QStringLiteral("P"));
    QTreeWidgetItem *b = nodeNamed(tree, QStringLiteral("B"));
    p->setExpanded(true);
    b->setExpanded(true);
    QTreeWidgetItem *a = nodeNamed(tree, QStringLiteral("A"));
    tree.setCurrentItem(a);

    ASSERT_TRUE(move(a, ChapterMove::Left));

    EXPECT_EQ(shapeOf(tree), QStringLiteral("P .B ..B1 A"));
    EXPECT_TRUE(p->isExpanded());
    EXPECT_TRUE(b->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);
}

} // namespace
