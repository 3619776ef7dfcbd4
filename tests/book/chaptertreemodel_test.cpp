// The chapter tree's item model, checked by Qt's model tester while chapters are added, removed,
// renamed and moved: rows follow the book's outline, and a move the tree's rules refuse changes nothing.

#include "book/chaptertreemodel.h"
#include "tests/support/outlineshape.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

// Each test gets a fresh book, a model over it and Qt's model tester on that model. Members are
// built in declared order, so the tester is already attached when the constructor body installs
// the outline.
class ChapterTreeModelTest : public testing::Test {
protected:
    // Leading dots give the depth: positions run A 0, A1 1, A11 2, A2 3, B 4, C 5, C1 6, and the
    // top level holds A, B and C.
    explicit ChapterTreeModelTest(const char *shape = "A .A1 ..A11 .A2 B C .C1")
    {
        book.replaceOutline(outlineOfShape(QString::fromUtf8(shape)));
    }
    // The index of the chapter with that title.
    QModelIndex named(const char *title) const
    {
        // Finds the first chapter with that title in tree order. The empty index for a missing
        // title lets tests check that a removed chapter is gone.
        for (qsizetype k = 0; k < book.outline().size(); ++k)
            if (book.outline()[k].title == QString::fromUtf8(title))
                return model.indexAt(k);
        return {};
    }
    QString shape() const { return shapeOfOutline(book.outline()); }

    OpenBook book;
    ChapterTreeModel model{book};
    // In Fatal mode any broken model invariant ends the run at once instead of being logged.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ChapterTreeModelTest, RowsAreTheChaptersUnderTheirParentsWithTitleAndSlot)
{
    EXPECT_EQ(model.rowCount(), 3);
    const QModelIndex a = named("A");
    EXPECT_EQ(model.rowCount(a), 2);
    EXPECT_EQ(model.index(1, 0, a), named("A2"));
    EXPECT_EQ(model.parent(named("A11")), named("A1"));
    EXPECT_EQ(named("C1").data().toString(), QStringLiteral("C1"));
    // Qt::UserRole carries the chapter's slot, which stays with the chapter when it moves, unlike
    // its position.
    EXPECT_EQ(named("C1").data(Qt::UserRole).toInt(), 6);
    EXPECT_EQ(model.positionOf(named("B")), 4);

    EXPECT_TRUE(model.setData(named("B"), QStringLiteral("Б")));
    EXPECT_EQ(shape(), QStringLiteral("A .A1 ..A11 .A2 Б C .C1"));
}

TEST_F(ChapterTreeModelTest, RowsFollowChangesMadeThroughTheBook)
{
    ASSERT_EQ(model.rowCount(named("A")), 2);  // asked once before the changes

    // The node before B in tree order is A2, so Up puts B before A2 inside A. That gives A .A1
    // ..A11 .B .A2 C .C1, with only A and C at the top.
    ASSERT_TRUE(book.moveChapter(model.positionOf(named("B")), ChapterMove::Up));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0, named("A")), named("B"));
    EXPECT_EQ(model.parent(named("B")), named("A"));

    // Removing C takes C1 with it, leaving A .A1 ..A11 .B .A2, where A2 is A's third row at
    // position 4.
    book.removeChapter(model.positionOf(named("C")));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(named("C1").isValid());
    EXPECT_EQ(model.positionOf(model.index(2, 0, named("A"))), 4);

    // A sibling of a top-level chapter goes to the end of the top level, so D is row 1. The model
    // must already map the position the book returns to that row.
    const qsizetype added = book.addChapter(model.positionOf(named("A")), ChapterPlace::Sibling, 9, QStringLiteral("D"));
    EXPECT_EQ(model.index(1, 0), model.indexAt(added));
    EXPECT_EQ(model.index(1, 0).data(Qt::UserRole).toInt(), 9);
}

struct RowChange {
    const char *name;
    const char *selected;  // nullptr: no chapter
    ChapterPlace place;
    const char *expected;
    friend void PrintTo(const RowChange &c, std::ostream *os) { *os << c.name; }
};

class ChapterRowInsertTest : public ChapterTreeModelTest, public testing::WithParamInterface<RowChange> {};

TEST_P(ChapterRowInsertTest, AddsTheChapterWhereTheBookPutsItAsAnInsertedRow)
{
    const RowChange &c = GetParam();
    // -1 stands for no selection; the table shows that the chapter is then added at the end of the
    // top level.
    const qsizetype selected = c.selected ? model.positionOf(named(c.selected)) : -1;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    const QModelIndex added = model.addChapter(selected, c.place, 9, QStringLiteral("N"));

    EXPECT_EQ(shape(), QString::fromUtf8(c.expected));
    EXPECT_EQ(added, named("N"));
    EXPECT_EQ(added.data(Qt::UserRole).toInt(), 9);
    // Views must see exactly one insertion, at the parent and row of the new chapter, rather than
    // a reset.
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][0].value<QModelIndex>(), added.parent());
    EXPECT_EQ(inserted[0][1].toInt(), added.row());
}

// A new sibling goes after the last sibling, not right after the selected chapter, so N as a
// sibling of A1 lands after A2. A new child likewise becomes the last child.
INSTANTIATE_TEST_SUITE_P(
    Table, ChapterRowInsertTest,
    testing::Values(RowChange{"siblingOfANestedChapter", "A1", ChapterPlace::Sibling, "A .A1 ..A11 .A2 .N B C .C1"},
                    RowChange{"childOfAChapterWithChildren", "A1", ChapterPlace::Child, "A .A1 ..A11 ..N .A2 B C .C1"},
                    RowChange{"childOfAChildlessChapter", "B", ChapterPlace::Child, "A .A1 ..A11 .A2 B .N C .C1"},
                    RowChange{"siblingOfATopLevelChapter", "A", ChapterPlace::Sibling, "A .A1 ..A11 .A2 B C .C1 N"},
                    RowChange{"noChapterSelected", nullptr, ChapterPlace::Child, "A .A1 ..A11 .A2 B C .C1 N"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChapterTreeModelTest, RemovesAChapterWithItsSubchaptersAsARemovedRow)
{
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // A1 leaves together with A11 as a single row, row 0 under A.
    model.removeChapter(model.positionOf(named("A1")));
    EXPECT_EQ(shape(), QStringLiteral("A .A2 B C .C1"));
    EXPECT_EQ(model.rowCount(named("A")), 1);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][0].value<QModelIndex>(), named("A"));
    EXPECT_EQ(removed[0][1].toInt(), 0);

    model.removeChapter(model.positionOf(named("C")));
    // -1 names no chapter: nothing is removed and no signal is sent, which the count of two
    // checks.
    model.removeChapter(-1);
    EXPECT_EQ(shape(), QStringLiteral("A .A2 B"));
    EXPECT_EQ(removed.size(), 2);
}

struct RowMove {
    const char *name;
    const char *dragged;
    const char *parent;  // nullptr: the top level
    int row;             // the row it goes before, in the parent as it was
    const char *expected;
    friend void PrintTo(const RowMove &c, std::ostream *os) { *os << c.name; }
};

class ChapterRowMoveTest : public ChapterTreeModelTest, public testing::WithParamInterface<RowMove> {};

TEST_P(ChapterRowMoveTest, MovesAChapterWithItsSubtreeOrRefuses)
{
    const RowMove &c = GetParam();
    const QModelIndex dragged = named(c.dragged);
    const QModelIndex parent = c.parent ? named(c.parent) : QModelIndex();
    const qint32 slot = dragged.data(Qt::UserRole).toInt();
    const QString before = shape();

    const bool moved = model.moveRows(dragged.parent(), dragged.row(), 1, parent, c.row);

    EXPECT_EQ(shape(), QString::fromUtf8(c.expected));
    // The result must be true exactly when the shape changed, so a refused move returns false and
    // leaves the tree as it was. The slot read before the move must still belong to the dragged
    // chapter afterwards.
    EXPECT_EQ(moved, before != shape());
    EXPECT_EQ(named(c.dragged).data(Qt::UserRole).toInt(), slot);
}

// Row 3 is one past the last top-level row, so A goes to the end. B sits at row 1, so moving it
// before row 2 would leave it where it is, and that move is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ChapterRowMoveTest,
    testing::Values(RowMove{"beforeAnEarlierTopLevelChapter", "C", nullptr, 0, "C .C1 A .A1 ..A11 .A2 B"},
                    RowMove{"toTheEndOfTheTopLevel", "A", nullptr, 3, "B C .C1 A .A1 ..A11 .A2"},
                    RowMove{"intoAnotherChapter", "B", "A1", 0, "A .A1 ..B ..A11 .A2 C .C1"},
                    RowMove{"outOfItsParent", "A11", nullptr, 1, "A .A1 .A2 A11 B C .C1"},
                    RowMove{"toTheEndOfAChildlessChapter", "C", "B", 0, "A .A1 ..A11 .A2 B .C ..C1"},
                    RowMove{"intoItsOwnSubtreeIsRefused", "A", "A1", 0, "A .A1 ..A11 .A2 B C .C1"},
                    RowMove{"toWhereItIsIsRefused", "B", nullptr, 2, "A .A1 ..A11 .A2 B C .C1"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every move command on every chapter of a tree with nesting at several depths: the model moves
// the chapter to where the tree's rules put it, as one moved row, and its index follows it.
TEST_F(ChapterTreeModelTest, MoveCommandsMoveTheChapterWhereTheRulesPutItAsOneMovedRow)
{
    const QList<ChapterNode> start = outlineOfShape(QStringLiteral("A .A1 ..A11 ..A12 .A2 B C .C1 ..C11 D"));
    for (const ChapterMove move : {ChapterMove::Up, ChapterMove::Down, ChapterMove::Left, ChapterMove::Right}) {
        for (qsizetype node = 0; node < start.size(); ++node) {
            // The start outline is restored before every command, so each case begins from the
            // same tree.
            model.replaceTree([&] { book.replaceOutline(start); });
            QList<ChapterNode> expected = start;
            // Running the tree rules directly on a copy gives the expected outline. Their result,
            // a new position or none, decides whether one rowsMoved signal and a valid index are
            // due.
            const std::optional<qsizetype> at = qv::moveChapter(expected, node, move);
            QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);

            const QModelIndex chapter = model.moveChapter(node, move);

            const std::string name = start[node].title.toStdString() + " move " + std::to_string(int(move));
            EXPECT_EQ(shape(), shapeOfOutline(expected)) << name;
            EXPECT_EQ(moved.size(), at ? 1 : 0) << name;
            EXPECT_EQ(chapter, at ? model.indexAt(*at) : QModelIndex()) << name;
        }
    }
}

TEST_F(ChapterTreeModelTest, ADropPutsTheChapterBeforeTheTargetUnlessTheRulesRefuse)
{
    // C goes directly before A11 together with C1, which makes C A1's first child and C1 a
    // third-level chapter.
    const QModelIndex c = model.dropChapter(model.positionOf(named("C")), model.positionOf(named("A11")));
    EXPECT_EQ(shape(), QStringLiteral("A .A1 ..C ...C1 ..A11 .A2 B"));
    EXPECT_EQ(c, named("C"));

    // Each of these drops is refused with an invalid index and no change: A onto its own
    // subchapter, A onto itself, and A1 onto A2, its next sibling, directly before which it
    // already stands.
    for (const auto &[dragged, target] : {std::pair{"A", "A11"}, std::pair{"A", "A"}, std::pair{"A1", "A2"}}) {
        EXPECT_FALSE(model.dropChapter(model.positionOf(named(dragged)), model.positionOf(named(target))).isValid());
        EXPECT_EQ(shape(), QStringLiteral("A .A1 ..C ...C1 ..A11 .A2 B"));
    }
    EXPECT_FALSE(model.dropChapter(model.positionOf(named("B")), -1).isValid());
}

TEST_F(ChapterTreeModelTest, ANewTreeIsAResetEvenWhenItsMakingFails)
{
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.replaceTree([this] { book.startNew(QStringLiteral("N")); });
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("N"));

    // The outline is replaced before the throw. replaceTree passes the exception on but still ends
    // the reset, so two resets are counted and the half-made X .Y stays, with Y under X.
    EXPECT_THROW(model.replaceTree([this] {
        book.replaceOutline(outlineOfShape(QStringLiteral("X .Y")));
        throw std::runtime_error("read error");
    }),
                 std::runtime_error);
    EXPECT_EQ(reset.size(), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 1);
}

} // namespace
