// Where the move commands and a drop put a chapter, over trees of several shapes, including the
// results that surprise: a move down into the next chapter's subtree or out of the parent, a
// move right two levels deeper, a first subchapter that cannot move right.

#include "treeshape.h"

#include "studio/chapters/chapteroutline.h"
#include "studio/chapters/chaptertree.h"
#include "studio/chapters/chaptertreerules.h"

#include <QHash>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

struct MoveCase {
    const char *name;
    const char *shape;
    const char *node;
    ChapterMove move;
    const char *expected;
    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

QHash<QString, qint32> slotsByTitle(const ChapterTree &tree)
{
    QHash<QString, qint32> slotOfTitle;
    for (const QTreeWidgetItem *node : tree.itemsInTreeOrder())
        slotOfTitle.insert(node->text(0), slotOf(node));
    return slotOfTitle;
}

class ChapterMoveTest : public testing::TestWithParam<MoveCase> {
protected:
    ChapterTree tree;
};

TEST_P(ChapterMoveTest, MovesTheSelectedChapterWithItsSubtreeAndData)
{
    const MoveCase &c = GetParam();
    buildTree(tree, QString::fromUtf8(c.shape));
    QTreeWidgetItem *node = nodeNamed(tree, QString::fromUtf8(c.node));
    tree.setCurrentItem(node);
    const QHash<QString, qint32> slotsBefore = slotsByTitle(tree);

    const bool changed = moveChapter(tree, node, c.move);

    EXPECT_EQ(shapeOf(tree), QString::fromUtf8(c.expected));
    EXPECT_EQ(changed, std::string(c.shape) != c.expected);
    EXPECT_EQ(tree.currentItem(), node);
    EXPECT_TRUE(node->isSelected());
    EXPECT_EQ(slotsByTitle(tree), slotsBefore);
}

using M = ChapterMove;

INSTANTIATE_TEST_SUITE_P(
    Table, ChapterMoveTest,
    testing::Values(
        // Up: before the node before it in tree order.
        MoveCase{"upSwapsWithAChildlessPreviousSibling", "A B C", "C", M::Up, "A C B"},
        MoveCase{"upEntersThePreviousSiblingsSubtreeBeforeItsLastDescendant", "A .A1 ..A11 B", "B", M::Up,
                 "A .A1 ..B ..A11"},
        MoveCase{"upTakesAFirstSubchapterOutBeforeItsParent", "A .A1 .A2", "A1", M::Up, "A1 A .A2"},
        MoveCase{"upTakesTheSubtreeAlong", "A B .B1 ..B11", "B", M::Up, "B .B1 ..B11 A"},
        MoveCase{"upOnTheFirstChapterDoesNothing", "A B", "A", M::Up, "A B"},
        // Down: before the node after the node after it.
        MoveCase{"downSwapsWithAChildlessSiblingFollowedByAnother", "A B C", "A", M::Down, "B A C"},
        MoveCase{"downSwapsTheLastTwoChaptersOfTheTree", "A B C", "B", M::Down, "A C B"},
        MoveCase{"downSwapsTheLastTwoSubchaptersAtTheEndOfTheTree", "P .A .B", "A", M::Down, "P .B .A"},
        MoveCase{"downMakesAChapterTheFirstSubchapterOfANextSiblingWithSubchapters", "A B .B1", "A", M::Down,
                 "B .A .B1"},
        MoveCase{"downTakesTheFirstOfTwoLastSubchaptersOutOfTheParent", "P .A .B C", "A", M::Down, "P .B A C"},
        MoveCase{"downOfAChapterWithTwoSubchaptersDoesNothing", "A .A1 .A2 B", "A", M::Down, "A .A1 .A2 B"},
        MoveCase{"downOfAChapterWithOneChildlessSubchapterStaysBeforeItsNextSibling", "A .A1 B C", "A", M::Down,
                 "A .A1 B C"},
        MoveCase{"downOfALastSubchapterWithOneSubchapterLeavesItsParent", "P .A ..A1 C", "A", M::Down,
                 "P A .A1 C"},
        MoveCase{"downOfTheLastChapterWithItsOnlySubchapterDoesNothing", "A B .B1", "B", M::Down, "A B .B1"},
        MoveCase{"downOnTheLastNodeDoesNothing", "A B", "B", M::Down, "A B"},
        // Left: before the parent; a childless chapter then goes past the parent's subtree.
        MoveCase{"leftPutsAChildlessSubchapterAfterItsParentsSubtree", "P .A .B C", "A", M::Left, "P .B A C"},
        MoveCase{"leftPutsASubchapterWithChildrenBeforeItsParent", "P .A ..A1 .B", "A", M::Left, "A .A1 P .B"},
        MoveCase{"leftFromTheThirdLevelStaysInsideTheGrandparent", "P .Q ..A", "A", M::Left, "P .Q .A"},
        MoveCase{"leftOnATopLevelChapterDoesNothing", "A B", "B", M::Left, "A B"},
        // Right: last child of the node before it.
        MoveCase{"rightMakesAChapterTheOnlySubchapterOfAChildlessPreviousSibling", "A B C", "B", M::Right,
                 "A .B C"},
        MoveCase{"rightGoesUnderThePreviousSiblingsLastDescendant", "A .A1 ..A11 B", "B", M::Right,
                 "A .A1 ..A11 ...B"},
        MoveCase{"rightTakesTheSubtreeAlong", "A B .B1", "B", M::Right, "A .B ..B1"},
        MoveCase{"rightOfAFirstSubchapterDoesNothing", "P .A .B", "A", M::Right, "P .A .B"},
        MoveCase{"rightOfTheFirstChapterDoesNothing", "A B", "A", M::Right, "A B"}),
    [](const auto &info) { return std::string(info.param.name); });

struct DropCase {
    const char *name;
    const char *shape;
    const char *dragged;
    const char *target;
    const char *expected;
    friend void PrintTo(const DropCase &c, std::ostream *os) { *os << c.name; }
};

class ChapterDropTest : public testing::TestWithParam<DropCase> {
protected:
    ChapterTree tree;
};

TEST_P(ChapterDropTest, ADroppedChapterGoesDirectlyBeforeTheTarget)
{
    const DropCase &c = GetParam();
    buildTree(tree, QString::fromUtf8(c.shape));
    QTreeWidgetItem *dragged = nodeNamed(tree, QString::fromUtf8(c.dragged));
    QTreeWidgetItem *target = nodeNamed(tree, QString::fromUtf8(c.target));
    tree.setCurrentItem(dragged);
    ASSERT_TRUE(ChapterTree::acceptsDrop(dragged, target));

    EXPECT_EQ(tree.insertBefore(dragged, target), std::string(c.shape) != c.expected);
    EXPECT_EQ(shapeOf(tree), QString::fromUtf8(c.expected));
    EXPECT_EQ(tree.currentItem(), dragged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChapterDropTest,
    testing::Values(DropCase{"ontoItsNextSiblingStaysWhereItWas", "A B C", "A", "B", "A B C"},
                    DropCase{"ontoTheNodeAfterTheNextSiblingSwapsThem", "A B C", "A", "C", "B A C"},
                    DropCase{"ontoAnEarlierSiblingGoesBeforeIt", "A B C", "C", "A", "C A B"},
                    DropCase{"ontoOneOfItsOwnSubchaptersDoesNothing", "A .A1 ..A11 B", "A", "A11", "A .A1 ..A11 B"},
                    DropCase{"ontoASubchapterJoinsItsLevel", "A B .B1 .B2", "A", "B2", "B .B1 .A .B2"},
                    DropCase{"aSubchapterOntoATopLevelChapterLeavesItsParent", "P .A .B C", "A", "C", "P .B A C"},
                    DropCase{"withItsSubtree", "A .A1 B C", "A", "C", "B A .A1 C"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChapterDropRuleTest, AChapterMayBeDroppedOnAnyOtherNodeOnly)
{
    ChapterTree tree;
    buildTree(tree, QStringLiteral("A .A1"));
    QTreeWidgetItem *a = nodeNamed(tree, QStringLiteral("A"));
    QTreeWidgetItem *a1 = nodeNamed(tree, QStringLiteral("A1"));
    EXPECT_TRUE(ChapterTree::acceptsDrop(a, a1));  // accepted, and then does nothing
    EXPECT_FALSE(ChapterTree::acceptsDrop(a, a));
    EXPECT_FALSE(ChapterTree::acceptsDrop(a, nullptr));  // empty space
    EXPECT_FALSE(ChapterTree::acceptsDrop(nullptr, a));
}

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

    ASSERT_TRUE(moveChapter(tree, b, ChapterMove::Right));  // into A, which was collapsed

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

    ASSERT_TRUE(moveChapter(tree, a, ChapterMove::Left));

    EXPECT_EQ(shapeOf(tree), QStringLiteral("P .B ..B1 A"));
    EXPECT_TRUE(p->isExpanded());
    EXPECT_TRUE(b->isExpanded());
    EXPECT_EQ(tree.currentItem(), a);
}

} // namespace
