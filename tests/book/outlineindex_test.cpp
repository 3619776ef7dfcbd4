// The outline's lookup table against the tree's own rules: for trees with irregular depths too,
// every chapter's parent, row and position by slot, and every parent's children, are those that
// walking the tree finds.

#include "book/chaptertreerules.h"
#include "book/outlineindex.h"
#include "tests/support/outlineshape.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// The children of `parent` (-1: the top level) found by stepping over sibling subtrees.
QList<qsizetype> walkedChildren(const QList<ChapterNode> &tree, qsizetype parent)
{
    QList<qsizetype> children;
    const qsizetype end = parent < 0 ? tree.size() : subtreeEnd(tree, parent);
    for (qsizetype k = parent + 1; k < end; k = subtreeEnd(tree, k))
        children << k;
    return children;
}

class OutlineIndexTest : public testing::TestWithParam<const char *> {};

TEST_P(OutlineIndexTest, AgreesWithWalkingTheTree)
{
    const QList<ChapterNode> tree = outlineOfShape(QString::fromUtf8(GetParam()));
    const OutlineIndex index(tree);

    EXPECT_EQ(index.childrenOf(-1), walkedChildren(tree, -1));
    for (qsizetype k = 0; k < tree.size(); ++k) {
        SCOPED_TRACE(tree[k].title.toStdString());
        EXPECT_EQ(index.positionOfSlot(tree[k].slot), k);
        EXPECT_EQ(index.parentOf(k), parentOf(tree, k));
        EXPECT_EQ(index.childrenOf(k), walkedChildren(tree, k));
        EXPECT_EQ(index.childrenOf(index.parentOf(k)).value(index.rowOf(k)), k);
    }
    EXPECT_EQ(index.positionOfSlot(qint32(tree.size())), -1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutlineIndexTest,
                         testing::Values("", "A", "A B C", "A .A1 ..A11 .A2 B C .C1", "A ..A1 .A2 B",
                                         "..A .B C", "A .A1 ..A11 ...A111 B"));

TEST(OutlineIndex, ASlotNamedTwiceGivesItsFirstChapter)
{
    QList<ChapterNode> tree = outlineOfShape(QStringLiteral("A B C"));
    tree[2].slot = tree[1].slot;
    EXPECT_EQ(OutlineIndex(tree).positionOfSlot(tree[1].slot), 1);
}

} // namespace
