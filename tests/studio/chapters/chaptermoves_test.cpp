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

TEST(ChapterMoveStateTest, AMoveKeepsExpansionAndSelectionAndRaisesNoSelectionSignal)
{
    ChapterTree tree;
    buildTree(tree, QStringLiteral("A B .B1 ..B11 .B2 C"));
    QTreeWidgetItem *a = nodeNamed(tree, QStringLiteral("A"));
    QTreeWidgetItem *b = nodeNamed(tree, QStringLiteral("B"));
    QTreeWidgetItem *b1 = nodeNamed(tree, QStringLiteral("B1"));
    b->setExpanded(true);
    b1->setExpanded(false);
    a->setExpanded(false);
    tree.setCurrentItem(b);
    QSignalSpy current(&tree, &QTreeWidget::currentItemChanged);
    QSignalSpy selection(&tree, &QTreeWidget::itemSelectionChanged);

    ASSERT_TRUE(moveSelectedChapter(tree, ChapterMove::Right));  // into A, which was collapsed

    EXPECT_EQ(shapeOf(tree), QStringLiteral("A .B ..B1 ...B11 ..B2 C"));
    EXPECT_TRUE(b->isExpanded());
    EXPECT_FALSE(b1->isExpanded());
    EXPECT_TRUE(a->isExpanded());  // the new parent opens to show the moved chapter
    EXPECT_EQ(tree.currentItem(), b);
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem *>{b});
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(selection.count(), 0);
}

TEST(ChapterMoveStateTest, MovingAnotherNodeKeepsTheSelectedOne)
{
    // Left of a childless chapter moves its former parent too; the chapter stays selected.
    ChapterTree tree;
    buildTree(tree, QStringLiteral("P .A .B ..B1"));
    QTreeWidgetItem *p = nodeNamed(tree, QStringLiteral("P"));
    QTreeWidgetItem *b = nodeNamed(tree, QStringLiteral("B"));
    p->setExpanded(true);
    b->setExpanded(true);
    QTreeWidgetItem *a = nodeNamed(tree, QStringLiteral("A"));
    tree.setCurrentItem(a);

    ASSERT_TRUE(moveSelectedChapter(tree, ChapterMove::Left));

    EXPECT_EQ(shapeOf(tree), QStringLiteral("P .B ..B1 A"));
    EXPECT_TRUE(p->isExpanded());
    EXPECT_TRUE(b->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);
}

} // namespace
