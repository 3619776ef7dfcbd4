// A move on screen keeps the nodes themselves: their expansion, the selection, and no selection
// signal reaches the window; the move's new parent opens.

#include "treeshape.h"

#include "book/chaptertreemodel.h"
#include "studio/chapters/chaptertree.h"
#include "studio/chapters/chaptertreecommands.h"

#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A book and its tree on screen, moved by the move commands.
class ChapterMoveStateTest : public testing::Test {
protected:
    ChapterMoveStateTest() { tree.setChapterModel(&model); }
    void build(const char *shape)
    {
        model.replaceTree([&] { book.replaceOutline(outlineOfShape(QString::fromUtf8(shape))); });
    }
    QModelIndex node(const char *name) const { return nodeNamed(tree, QString::fromUtf8(name)); }
    bool move(ChapterMove move)
    {
        const bool modified = book.isModified();
        ChapterTreeCommands(tree, book, editor, {[] {}, [] {}, [] {}, [] {}}).move(move);
        return book.isModified() && !modified;
    }

    OpenBook book;
    ChapterTreeModel model{book};
    ChapterTree tree;
    QTextEdit editor;
};

TEST_F(ChapterMoveStateTest, AMoveKeepsExpansionAndSelectionAndRaisesNoSelectionSignal)
{
    build("A B .B1 ..B11 .B2 C");
    tree.expand(node("B"));
    tree.collapse(node("B1"));
    tree.collapse(node("A"));
    tree.setCurrentIndex(node("B"));
    QSignalSpy current(tree.selectionModel(), &QItemSelectionModel::currentChanged);
    QSignalSpy selection(tree.selectionModel(), &QItemSelectionModel::selectionChanged);

    ASSERT_TRUE(move(ChapterMove::Right));  // into A, which was collapsed

    EXPECT_EQ(shapeOf(tree), QStringLiteral("A .B ..B1 ...B11 ..B2 C"));
    EXPECT_TRUE(tree.isExpanded(node("B")));
    EXPECT_FALSE(tree.isExpanded(node("B1")));
    EXPECT_TRUE(tree.isExpanded(node("A")));  // the new parent opens to show the moved chapter
    EXPECT_EQ(tree.currentIndex(), node("B"));
    EXPECT_EQ(tree.selectionModel()->selectedIndexes(), QModelIndexList{node("B")});
    EXPECT_EQ(current.count(), 0);
    EXPECT_EQ(selection.count(), 0);
}

TEST_F(ChapterMoveStateTest, MovingAnotherNodeKeepsTheSelectedOne)
{
    // Left of a childless chapter moves its former parent too; the chapter stays selected.
    build("P .A .B ..B1");
    tree.expand(node("P"));
    tree.expand(node("B"));
    tree.setCurrentIndex(node("A"));

    ASSERT_TRUE(move(ChapterMove::Left));

    EXPECT_EQ(shapeOf(tree), QStringLiteral("P .B ..B1 A"));
    EXPECT_TRUE(tree.isExpanded(node("P")));
    EXPECT_TRUE(tree.isExpanded(node("B")));
    EXPECT_EQ(tree.currentIndex(), node("A"));
}

} // namespace
