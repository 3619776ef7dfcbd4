// Columns, matrices and case distinctions on the fake canvas, to the pixel. At 10 points the
// fake gives WX = WY = 1; members are fixed boxes that record where they are painted.

#include "formula/objects/exprcase.h"
#include "formula/objects/exprmatrix.h"
#include "formula/objects/exprstand.h"
#include "tests/formula/objects/fakesetup.h"
#include "tests/formula/objects/fixedbox.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::FixedBox;
using qv::test::OnCanvas;

namespace {

// A row of fixed boxes; the caller keeps plain pointers to look at them after the row is owned.
struct Members {
    explicit Members(std::initializer_list<FixedBox *> boxes) : all(boxes)
    {
        for (qsizetype i = 1; i < all.size(); ++i)
            all[0]->AddNext(all[i]);
    }
    TExprClass *Row() const { return all.first(); }
    FixedBox *operator[](qsizetype i) const { return all[i]; }
    QVector<FixedBox *> all;
};

struct StandCase {
    const char *name;
    TExprHorAlign align;
    QVector<int> lefts; // where the members of widths 10, 30, 20 are painted, from X = 100
};

class StandAlignment : public testing::TestWithParam<StandCase> {};

TEST_P(StandAlignment, MembersStackAndAlignInTheWidestWidth)
{
    FakeCanvas canvas;
    Members m{new FixedBox(10, 5), new FixedBox(30, 7), new FixedBox(20, 4)};
    auto stand = OnCanvas(new TExprStand(m.Row(), GetParam().align), canvas);
    EXPECT_EQ(stand->Width(), 30);
    EXPECT_EQ(stand->Height(), 16);
    EXPECT_EQ(stand->MidLineUp(), 8);
    stand->Draw(100, 50, ehLeft, evTop);
    const QVector<int> tops{50, 55, 62};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(m[i]->painted.size(), 1);
        EXPECT_EQ(m[i]->painted[0], QPoint(GetParam().lefts[i], tops[i])) << "member " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, StandAlignment,
    testing::Values(StandCase{"left", ehLeft, {100, 100, 100}},
                    // The first member's centre column is X + 15.
                    StandCase{"centred", ehCenter, {110, 100, 105}},
                    // Every member's last column is X + 30, one past the box.
                    StandCase{"right", ehRight, {121, 101, 111}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TExprMatrix, TwoByTwoCellsAndGaps)
{
    FakeCanvas canvas;
    Members m{new FixedBox(8, 10, 4), new FixedBox(12, 6, 2), new FixedBox(4, 14, 9), new FixedBox(6, 3, 1)};
    auto matrix = OnCanvas(new TExprMatrix(m.Row(), 2, 2), canvas);
    // Up = max(mid + 1) = 10, Down = max(h - mid - 1) = 5: every cell is 12 x 15.
    EXPECT_EQ(matrix->CellWidth(), 12);
    EXPECT_EQ(matrix->CellHeight(), 15);
    EXPECT_EQ(matrix->Width(), 2 * 12 + 10);
    EXPECT_EQ(matrix->Height(), 2 * 15);
    matrix->Draw(0, 0, ehLeft, evTop);
    // Cell centres: columns 2 + 6 = 8 and 8 + 6 + 12 = 26, mid rows 7 and 22.
    EXPECT_EQ(m[0]->painted.value(0), QPoint(8 - 4, 7 - 4));
    EXPECT_EQ(m[1]->painted.value(0), QPoint(26 - 6, 7 - 2));
    EXPECT_EQ(m[2]->painted.value(0), QPoint(8 - 2, 22 - 9));
    EXPECT_EQ(m[3]->painted.value(0), QPoint(26 - 3, 22 - 1));
}

TEST(TExprMatrix, MembersBeyondTheCellsAreMeasuredNotPainted)
{
    FakeCanvas canvas;
    Members m{new FixedBox(4, 4), new FixedBox(4, 4), new FixedBox(4, 4), new FixedBox(4, 4), new FixedBox(40, 4)};
    auto matrix = OnCanvas(new TExprMatrix(m.Row(), 2, 2), canvas);
    EXPECT_EQ(matrix->CellWidth(), 40);
    EXPECT_EQ(matrix->Width(), 2 * 40 + 10);
    matrix->Draw(0, 0, ehLeft, evTop);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m[i]->painted.size(), 1) << "member " << i;
    EXPECT_TRUE(m[4]->painted.isEmpty());
}

TEST(TExprMatrix, CellsAfterTheLastMemberStayEmpty)
{
    FakeCanvas canvas;
    Members m{new FixedBox(4, 4), new FixedBox(4, 4), new FixedBox(4, 4)};
    auto matrix = OnCanvas(new TExprMatrix(m.Row(), 2, 2), canvas);
    EXPECT_EQ(matrix->Width(), 2 * 4 + 10);
    EXPECT_EQ(matrix->Height(), 2 * 4);
    matrix->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(m[2]->painted.value(0), QPoint(2 + 2 - 2, 4 + 2 - 2));
}

TEST(TExprMatrix, CellSizeFollowsAFontChange)
{
    FakeCanvas canvas;
    Members m{new FixedBox(10, 4)};
    auto matrix = OnCanvas(new TExprMatrix(m.Row(), 1, 1), canvas);
    EXPECT_EQ(matrix->Width(), 14);
    m[0]->w = 20;
    EXPECT_EQ(matrix->Width(), 14); // cached
    matrix->Font().SetSize(20);     // WX becomes 2 with the new font
    EXPECT_EQ(matrix->WX, 2);
    EXPECT_EQ(matrix->CellWidth(), 20);
    EXPECT_EQ(matrix->Width(), 20 + 4 * 2);
}

// Counts typed in the formula text are held to kMaxMatrixSide; a matrix far larger than its
// members paints them at once and stops.
TEST(TExprMatrix, HugeCountsAreBoundedAndPaintStopsWithTheMembers)
{
    FakeCanvas canvas;
    Members m{new FixedBox(4, 4), new FixedBox(4, 4)};
    auto matrix = OnCanvas(new TExprMatrix(m.Row(), 99999, 99999), canvas);
    EXPECT_EQ(matrix->HS, 100);
    EXPECT_EQ(matrix->VS, 100);
    EXPECT_EQ(matrix->Width(), 100 * 4 + (6 * 100 - 2));
    EXPECT_EQ(matrix->Height(), 100 * 4);
    matrix->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(m[0]->painted.size(), 1);
    EXPECT_EQ(m[1]->painted.value(0), QPoint(2 + 2 + 6 + 4 - 2, 0));
}

// No columns or no rows: an empty box, never a negative width that would pull the rest of a row
// back over the matrix.
TEST(TExprMatrix, NoColumnsOrRowsIsAnEmptyBox)
{
    struct Case {
        int hs, vs, width, height;
    };
    for (const Case c : {Case{0, 2, 0, 8}, Case{-3, 2, 0, 8}, Case{2, 0, 18, 0}, Case{INT_MIN, INT_MIN, 0, 0}}) {
        FakeCanvas canvas;
        Members m{new FixedBox(4, 4), new FixedBox(4, 4)};
        auto matrix = OnCanvas(new TExprMatrix(m.Row(), c.hs, c.vs), canvas);
        EXPECT_EQ(matrix->Width(), c.width) << c.hs << " x " << c.vs;
        EXPECT_EQ(matrix->Height(), c.height) << c.hs << " x " << c.vs;
        matrix->Draw(0, 0, ehLeft, evTop);
        EXPECT_TRUE(m[0]->painted.isEmpty()) << c.hs << " x " << c.vs;
    }
}

// Sizes and positions are summed in 64 bits and held to the int range: members as large as an
// int can say give the largest box, never a wrapped negative one.
TEST(ColumnsAndMatrices, HugeMembersSaturateInsteadOfWrapping)
{
    FakeCanvas canvas;
    Members column{new FixedBox(INT_MAX, INT_MAX), new FixedBox(INT_MAX, INT_MAX), new FixedBox(1, 1)};
    auto stand = OnCanvas(new TExprStand(column.Row(), ehRight), canvas);
    EXPECT_EQ(stand->Width(), INT_MAX);
    EXPECT_EQ(stand->Height(), INT_MAX);
    stand->Draw(100, 100, ehLeft, evTop);
    EXPECT_EQ(column[2]->painted.value(0), QPoint(INT_MAX, INT_MAX));

    Members cells{new FixedBox(INT_MAX, INT_MAX), new FixedBox(INT_MAX, INT_MAX)};
    auto matrix = OnCanvas(new TExprMatrix(cells.Row(), 100, 100), canvas);
    EXPECT_EQ(matrix->Width(), INT_MAX);
    EXPECT_EQ(matrix->Height(), INT_MAX);
    matrix->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(cells[1]->painted.size(), 1);

    Members pairs{new FixedBox(INT_MAX, INT_MAX), new FixedBox(INT_MAX, INT_MAX), new FixedBox(INT_MAX, INT_MAX),
                  new FixedBox(INT_MAX, INT_MAX)};
    auto c = OnCanvas(new TExprCase(pairs.Row()), canvas);
    EXPECT_EQ(c->Width(), INT_MAX);
    EXPECT_EQ(c->Height(), INT_MAX);
    c->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(pairs[3]->painted.size(), 1);
}

class CaseTest : public testing::Test {
protected:
    // The brace, then nothing else of the case itself: members record their own painting.
    QVector<QPoint> DrawnBrace(TExprCase &c)
    {
        canvas.ClearOps();
        c.Draw(X, Y, ehLeft, evTop);
        EXPECT_EQ(canvas.Ops().size(), 1);
        const FakeCanvas::Op &op = canvas.Ops().value(0);
        EXPECT_EQ(op.kind, FakeCanvas::OpKind::Path);
        return op.points;
    }

    static constexpr int X = 100;
    static constexpr int Y = 40;
    FakeCanvas canvas;
};

TEST_F(CaseTest, TwoPairsShareMidLinesAndStandTwoRulesApart)
{
    Members m{new FixedBox(12, 10, 5), new FixedBox(20, 10, 5), new FixedBox(16, 10, 5), new FixedBox(8, 10, 5)};
    auto c = OnCanvas(new TExprCase(m.Row()), canvas);
    EXPECT_EQ(c->Width(), 16 + 20 + 18);
    // (5 + 4) + 2 + (5 + 4) = 20, made odd.
    EXPECT_EQ(c->Height(), 21);
    EXPECT_EQ(c->MidLineUp(), 10);
    DrawnBrace(*c);
    EXPECT_EQ(m[0]->painted.value(0), QPoint(X + 7, Y));
    EXPECT_EQ(m[1]->painted.value(0), QPoint(X + 54 - 19, Y)); // last column on X + Width
    EXPECT_EQ(m[2]->painted.value(0), QPoint(X + 7, Y + 11));
    EXPECT_EQ(m[3]->painted.value(0), QPoint(X + 54 - 7, Y + 11));
}

TEST_F(CaseTest, PairTakesTheLargerReachOnEachSide)
{
    // Value reaches 3 up and 8 down, condition 6 up and 2 down: the pair is 6 + 8 high.
    Members m{new FixedBox(5, 12, 3), new FixedBox(5, 9, 6), new FixedBox(5, 4, 2), new FixedBox(5, 4, 2)};
    auto c = OnCanvas(new TExprCase(m.Row()), canvas);
    EXPECT_EQ(c->Height(), 14 + 2 + 3); // odd already
    DrawnBrace(*c);
    EXPECT_EQ(m[0]->painted.value(0), QPoint(X + 7, Y + 6 - 3));
    EXPECT_EQ(m[1]->painted.value(0), QPoint(X + c->Width() - 4, Y));
    EXPECT_EQ(m[2]->painted.value(0), QPoint(X + 7, Y + 6 + 8 + 2 + 2 - 2));
}

TEST_F(CaseTest, TrailingValueWidensAndAddsAGapButIsNotShown)
{
    Members m{new FixedBox(12, 10, 5), new FixedBox(20, 10, 5), new FixedBox(30, 10, 5)};
    auto c = OnCanvas(new TExprCase(m.Row()), canvas);
    EXPECT_EQ(c->Width(), 30 + 20 + 18);
    EXPECT_EQ(c->Height(), 9 + 2);
    DrawnBrace(*c);
    EXPECT_EQ(m[0]->painted.size(), 1);
    EXPECT_EQ(m[1]->painted.size(), 1);
    EXPECT_TRUE(m[2]->painted.isEmpty());
}

TEST_F(CaseTest, OneMemberIsOneRowHighAndPaintsOnlyTheBrace)
{
    Members m{new FixedBox(12, 10, 5)};
    auto c = OnCanvas(new TExprCase(m.Row()), canvas);
    EXPECT_EQ(c->Height(), 1);
    EXPECT_EQ(DrawnBrace(*c).size(), 46);
    EXPECT_TRUE(m[0]->painted.isEmpty());
}

// The brace of a case is the left curly bracket's outline: its upper half as listed for the
// box, and the lower half the mirror image about the centre row, whatever the height.
TEST_F(CaseTest, BraceIsSymmetricAboutTheCentreRow)
{
    FakeCanvas wide(192, 96); // WX twice WY, to tell the two units apart
    for (int rows = 1; rows <= 40; ++rows) {
        Members m{new FixedBox(6, rows), new FixedBox(6, rows)};
        auto c = OnCanvas(new TExprCase(m.Row()), wide, 24);
        ASSERT_EQ(c->WY, 2);
        ASSERT_EQ(c->WX, 4);
        wide.ClearOps();
        c->Draw(X, Y, ehLeft, evTop);
        const QVector<QPoint> p = wide.Ops().value(0).points;
        ASSERT_EQ(p.size(), 46);
        const int H = c->Height();
        ASSERT_EQ(H % 2, 1);
        for (int i = 0; i < 23; ++i) {
            EXPECT_EQ(p[45 - i].x(), p[i].x()) << "height " << H << " point " << i;
            EXPECT_EQ(p[45 - i].y(), 2 * Y + H - 1 - p[i].y()) << "height " << H << " point " << i;
        }
        // The top hook from row Y + WY to 7 WX - 1, the stem 2 WX wide.
        EXPECT_EQ(p[9], QPoint(X + 7 * 4 - 1, Y + 2));
        EXPECT_EQ(p[5].x() + 2 * 4 - 1, p[15].x());
    }
}

TEST_F(CaseTest, BraceTipIsOnTheCentreRowWithOnePixelRules)
{
    for (int rows = 1; rows <= 40; ++rows) {
        Members m{new FixedBox(6, rows), new FixedBox(6, rows)};
        auto c = OnCanvas(new TExprCase(m.Row()), canvas);
        const QVector<QPoint> p = DrawnBrace(*c);
        EXPECT_EQ(p.value(0), QPoint(X + 1, Y + c->Height() / 2)) << "height " << c->Height();
    }
}

} // namespace
