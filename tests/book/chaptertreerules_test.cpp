// Where the move commands and a drop put a chapter, over trees of several shapes, including the
// results that surprise: a move down into the next chapter's subtree or out of the parent, a
// move right two levels deeper, a first subchapter that cannot move right.

#include "book/chaptertreerules.h"
#include "tests/support/outlineshape.h"

#include <QHash>
#include <gtest/gtest.h>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// Each table row holds a start shape, the title of the chapter to move, the command, and the shape
// expected afterwards. PrintTo makes gtest name a failing row by its name.
struct MoveCase {
    const char *name;
    const char *shape;
    const char *node;
    ChapterMove move;
    const char *expected;
    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

// Maps each title to its slot, so a test can check that every chapter keeps its slot through a
// move. If a title appeared twice, only its last slot would be kept.
QHash<QString, qint32> slotsByTitle(const QList<ChapterNode> &tree)
{
    QHash<QString, qint32> slotOfTitle;
    for (const ChapterNode &node : tree)
        slotOfTitle.insert(node.title, node.slot);
    return slotOfTitle;
}

// The position of the node with the given title, -1 for none.
qsizetype named(const QList<ChapterNode> &tree, const char *title)
{
    for (qsizetype k = 0; k < tree.size(); ++k)
        if (tree[k].title == QString::fromUtf8(title))
            return k;
    return -1;
}

using ChapterMoveTest = testing::TestWithParam<MoveCase>;

TEST_P(ChapterMoveTest, MovesTheSelectedChapterWithItsSubtreeAndData)
{
    const MoveCase &c = GetParam();
    QList<ChapterNode> tree = outlineOfShape(QString::fromUtf8(c.shape));
    const QHash<QString, qint32> slotsBefore = slotsByTitle(tree);

    // moveChapter moves the node with its subtree in place. It returns the node's new position, or
    // nothing when the command does not apply.
    const std::optional<qsizetype> moved = moveChapter(tree, named(tree, c.node), c.move);

    EXPECT_EQ(shapeOfOutline(tree), QString::fromUtf8(c.expected));
    // A row whose expected shape equals its start shape is a refusal and must return nothing;
    // every other row must return a position.
    EXPECT_EQ(moved.has_value(), std::string(c.shape) != c.expected);
    if (moved)
        EXPECT_EQ(*moved, named(tree, c.node));
    EXPECT_EQ(slotsByTitle(tree), slotsBefore);
}

using M = ChapterMove;

// A worked Down: in "P .A .B C" the node after A is B and the node after B is C, so A goes
// directly before C and takes C's level, which takes it out of P. In "A B .B1" the same step puts
// A before B1, making it B's first subchapter. Right in "A .A1 ..A11 B" makes B the last child of
// A11, the node before it, two levels deeper than before.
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

// Each drop row holds a start shape, the titles of the dragged and target chapters, and the shape
// expected afterwards.
struct DropCase {
    const char *name;
    const char *shape;
    const char *dragged;
    const char *target;
    const char *expected;
    friend void PrintTo(const DropCase &c, std::ostream *os) { *os << c.name; }
};

using ChapterDropTest = testing::TestWithParam<DropCase>;

TEST_P(ChapterDropTest, ADroppedChapterGoesDirectlyBeforeTheTarget)
{
    const DropCase &c = GetParam();
    QList<ChapterNode> tree = outlineOfShape(QString::fromUtf8(c.shape));
    const qsizetype dragged = named(tree, c.dragged);
    const qsizetype target = named(tree, c.target);
    // The table holds only drops the rule accepts, some of which then change nothing, so
    // insertBefore is tested apart from acceptsDrop.
    ASSERT_TRUE(acceptsDrop(dragged, target));

    // insertBefore puts the dragged node with its subtree directly before the target, at the
    // target's level. It returns the new position, or nothing.
    const std::optional<qsizetype> moved = insertBefore(tree, dragged, target);

    EXPECT_EQ(moved.has_value(), std::string(c.shape) != c.expected);
    EXPECT_EQ(shapeOfOutline(tree), QString::fromUtf8(c.expected));
    if (moved)
        EXPECT_EQ(*moved, named(tree, c.dragged));
}

// Dropping A onto B in "A B C" leaves A where it stands, since A is already directly before B;
// dropping A onto C swaps A and B. A drop onto its own subchapter A11 is refused.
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

// acceptsDrop looks only at the two positions. It accepts any node dropped onto any other node,
// even onto one of its own subchapters, which insertBefore then refuses.
TEST(ChapterDropRuleTest, AChapterMayBeDroppedOnAnyOtherNodeOnly)
{
    // In "A .A1": A is node 0, A1 node 1.
    EXPECT_TRUE(acceptsDrop(0, 1));  // accepted, and then does nothing
    EXPECT_FALSE(acceptsDrop(0, 0));
    EXPECT_FALSE(acceptsDrop(0, -1));  // empty space
    // A negative dragged position means nothing is being dragged.
    EXPECT_FALSE(acceptsDrop(-1, 0));
}

} // namespace
