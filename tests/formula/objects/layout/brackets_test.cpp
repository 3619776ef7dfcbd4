// Bracketed rows: the outlines of the four kinds, the right bracket as the mirrored left one, the
// curly brace's parity rules, and when brackets show.

#include "layoutbox.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/exprbase.h"
#include "formula/objects/exprbracketed.h"
#include "formula/objects/exprcommonfunc.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprvar.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Adds the offset to every point of a copy and returns it, so an outline can be written relative
// to its cell's top-left corner and then moved to the origin passed to Draw.
QVector<QPoint> Shifted(QVector<QPoint> pts, int dx, int dy)
{
    for (QPoint &p : pts)
        p += QPoint(dx, dy);
    return pts;
}

// The 38-row row gains one rule above and below, giving 40, and each round bracket takes a
// 10-column cell, so the 20-column row spans columns 10 to 29 and the right cell covers 30 to 39.
TEST(ExprBracketed, RoundBracketsOfFortyRows)
{
    FakeCanvas canvas;
    auto *row = Box(20, 38);
    TExprBracketed b(row, ebRound, ebRound);
    Place(b, canvas);
    ASSERT_EQ(b.Height(), 40);

    EXPECT_EQ(b.Width(), 20 + 2 * 10);
    b.Draw(100, 50, ehLeft, evTop);
    // Each visible bracket is one polygon op, the left one first.
    ASSERT_EQ(canvas.Ops().size(), 2);
    // r1 = 8, r2 = 6, r3 = 12, r4 = 11.
    EXPECT_EQ(canvas.Ops()[0].points,
              Shifted({{8, 1}, {2, 13}, {2, 26}, {8, 38}, {0, 27}, {0, 12}, {8, 1}}, 100, 50));
    // The content starts 2 WX after the left tips and one rule below the top; the right tips
    // stand 2 WX after it.
    EXPECT_EQ(row->painted, QVector<QPoint>{QPoint(110, 51)});
    // The right outline reflects the left one in its own cell: x = 30 + (10 - 1 - left x), so the
    // tip at 8 lands on 31, the inner curve at 2 on 37 and the outer edge at 0 on 39.
    EXPECT_EQ(canvas.Ops()[1].points,
              Shifted({{31, 1}, {37, 13}, {37, 26}, {31, 38}, {39, 27}, {39, 12}, {31, 1}}, 100, 50));
    // Seven points make one figure: a start point and two cubic segments of three points each.
    EXPECT_EQ(canvas.Ops()[1].figures, QVector<int>{7});
}

// One bracket kind, the number of points in its outline and its cell width, checked against both
// the left and the right outline.
struct OutlineCase {
    const char *name;
    TExprBracket kind;
    int points;
    int cellWidth; // at WX = 1, for a box 13 rows high
    // Lets gtest name a failing case by its name rather than printing the struct's bytes.
    friend void PrintTo(const OutlineCase &c, std::ostream *os) { *os << c.name; }
};

class BracketOutlines : public testing::TestWithParam<OutlineCase> {};

// The outline is a start point and whole cubic segments; the lower half repeats the upper half
// upside down; the right bracket is the left one reflected in its own cell (the curly brace's
// one exception aside).
TEST_P(BracketOutlines, MirrorAndReflect)
{
    const OutlineCase &c = GetParam();
    // An odd height puts the middle on a whole row, row 6 of 0..12, where the curly brace's tip
    // sits.
    const int H = 13;
    EXPECT_EQ(BracketCellWidth(c.kind, H, 1), c.cellWidth);
    // The arguments are kind, right side, X, Y, height, WX and WY; a zero origin makes the points
    // cell-relative.
    const QVector<QPoint> left = BracketOutline(c.kind, false, 0, 0, H, 1, 1);
    const QVector<QPoint> right = BracketOutline(c.kind, true, 0, 0, H, 1, 1);
    ASSERT_EQ(left.size(), c.points);
    ASSERT_EQ(right.size(), c.points);
    // A start point plus whole cubic segments means count - 1 divides by 3: 7, 22, 46 and 10
    // points give 2, 7, 15 and 3 segments.
    EXPECT_EQ((c.points - 1) % 3, 0);
    for (int i = 0; i < c.points; ++i) {
        SCOPED_TRACE(i);
        // Point i of the upper half pairs with point count - 1 - i, counted back from the end.
        const QPoint mirror = left[c.points - 1 - i];
        // The round outline starts and ends on its top tip, so reversed indices do not pair upper
        // with lower points and its vertical symmetry is not checked this way.
        if (c.kind != ebRound) {
            EXPECT_EQ(left[i].x(), mirror.x());
            // Reflection about the middle row: for the curly brace at H = 13 the tip on row 6
            // pairs with 13 - 1 - 6 = 6.
            EXPECT_EQ(left[i].y(), H - 1 - mirror.y());
        }
        // For the curly brace, 7 columns wide, l[19].x = 4 gives r[19].x = 7 - 1 - 4 = 2.
        EXPECT_EQ(right[i].x(), c.cellWidth - 1 - left[i].x());
        // Points 19 and 26 of the right brace sit one row nearer the middle than the left brace's:
        // row 3 becomes 4 and row 9 becomes 8.
        const bool curlyException = c.kind == ebFigure && (i == 19 || i == c.points - 1 - 19);
        if (!curlyException)
            EXPECT_EQ(right[i].y(), left[i].y());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BracketOutlines,
                         testing::Values(OutlineCase{"round", ebRound, 7, 4}, OutlineCase{"square", ebSquare, 22, 5},
                                         OutlineCase{"curly", ebFigure, 46, 7}, OutlineCase{"bar", ebModule, 10, 3}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BracketOutline, SquareBracketStemArmsAndRoundedCorner)
{
    // With X = 10, Y = 20, H = 30, WX = 2 and WY = 3 the outline starts WX right of and WY below
    // the origin.
    const QVector<QPoint> s = BracketOutline(ebSquare, false, 10, 20, 30, 2, 3);
    // Arms reach to X + 5 WX - 1 and are WY thick; the stem's right edge is X + 3 WX - 1.
    EXPECT_EQ(s[0], QPoint(12, 23));
    // 10 + 5 * 2 - 1 = 19.
    EXPECT_EQ(s[2], QPoint(19, 23));
    // The upper arm covers rows 23 to 25, three rows for WY = 3.
    EXPECT_EQ(s[5], QPoint(19, 25));
    EXPECT_EQ(s[7], QPoint(18, 25));
    // The stem's right edge is 10 + 3 * 2 - 1 = 15, reached one row above the arm's lower edge as
    // the inner corner bends from column 18.
    EXPECT_EQ(s[8], QPoint(15, 24));
    EXPECT_EQ(s[10], QPoint(15, 28));
    // s[11] mirrors s[10]: s[10] lies 8 rows below Y, so s[11] lies 8 rows above the last row, 20
    // + 29 - 8 = 41, and the straight stem runs between them.
    EXPECT_EQ(s[11], QPoint(15, 20 + 30 - 1 - 8));
}

TEST(BracketOutline, CurlyBraceTipAndHooks)
{
    // H = 13, WX = WY = 1: k = 1.
    const QVector<QPoint> l = BracketOutline(ebFigure, false, 0, 0, 13, 1, 1);
    const QVector<QPoint> r = BracketOutline(ebFigure, true, 0, 0, 13, 1, 1);
    EXPECT_EQ(l[0], QPoint(1, 6)); // the tip on the middle row
    EXPECT_EQ(l[9], QPoint(6, 1)); // the upper hook's end
    // At points 19 and 26 the left and right braces differ in row as well as column; this is the
    // pair left out of the reflection check.
    EXPECT_EQ(l[19], QPoint(4, 3));
    EXPECT_EQ(r[19], QPoint(2, 4));
    EXPECT_EQ(l[26], QPoint(4, 9));
    EXPECT_EQ(r[26], QPoint(2, 8));
    EXPECT_EQ(l[45], QPoint(1, 6));
}

TEST(BracketOutline, BarWithSpaceOnBothSides)
{
    // With WX = WY = 2 the bar is inset by 2: it starts at (2, 2), ends on row 20 - 1 - 2 = 17 and
    // has its edges on columns 2 and 3.
    EXPECT_EQ(BracketOutline(ebModule, false, 0, 0, 20, 2, 2),
              (QVector<QPoint>{{2, 2}, {2, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 17}, {3, 17}, {3, 17}, {2, 17}, {2, 17}}));
    // ebNone has no outline and a zero-width cell, so a side without a bracket adds nothing to
    // width or drawing.
    EXPECT_TRUE(BracketOutline(ebNone, false, 0, 0, 20, 2, 2).isEmpty());
    EXPECT_EQ(BracketCellWidth(ebNone, 20, 2), 0);
}

// A curly brace shorter than its hooks crosses itself; it is drawn as computed.
TEST(ExprBracketed, CurlyBraceShorterThanItsHooks)
{
    FakeCanvas canvas;
    // A 2-row row gives a brace shorter than the rows its hooks need; no minimum height is
    // applied.
    TExprBracketed b(Box(4, 2), ebFigure, ebFigure);
    Place(b, canvas);
    b.Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 2);
    EXPECT_EQ(canvas.Ops()[0].points.size(), 46);
    // The tip row follows the rule that gives (13 - 11) / 2 + 5 = 6 for a 13-row brace, and the
    // outline keeps all 46 points however short the box is.
    EXPECT_EQ(canvas.Ops()[0].points[0], QPoint(1, (b.Height() - 11) / 2 + 5));
}

// The row's height and upper mid line, then the box and both mid lines expected once the given
// brackets surround it.
struct ParityCase {
    const char *name;
    TExprBracket left, right;
    int rowHeight, rowMidLineUp;
    int height, midLineUp, midLineDn;
    friend void PrintTo(const ParityCase &c, std::ostream *os) { *os << c.name; }
};

class BracketParity : public testing::TestWithParam<ParityCase> {};

TEST_P(BracketParity, HeightAndLowerMidLine)
{
    const ParityCase &c = GetParam();
    FakeCanvas canvas;
    TExprBracketed b(Box(5, c.rowHeight, c.rowMidLineUp), c.left, c.right);
    Place(b, canvas);
    EXPECT_EQ(b.Height(), c.height);
    EXPECT_EQ(b.MidLineUp(), c.midLineUp);
    EXPECT_EQ(b.MidLineDn(), c.midLineDn);
}

// Height less WY is made even, and so is the lower mid line less WY, each on its own.
INSTANTIATE_TEST_SUITE_P(
    Curly, BracketParity,
    testing::Values(ParityCase{"height_grows_lower_part_even", ebFigure, ebFigure, 10, 5, 13, 6, -5},
                    ParityCase{"both_grow", ebFigure, ebNone, 10, 4, 13, 5, -7},
                    ParityCase{"already_even", ebNone, ebFigure, 9, 4, 11, 5, -5},
                    ParityCase{"round_never_adjusts", ebRound, ebRound, 10, 5, 12, 6, -5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExprBracketed, CurlyBraceOnOneSideOnly)
{
    FakeCanvas canvas;
    auto *row = Box(10, 10);
    row->capDY = 3;
    row->capDXLeft = 2;
    TExprBracketed b(row, ebFigure, ebNone);
    Place(b, canvas);
    // The 10 rows pad to 12 and grow to 13, where the brace cell is 7 wide, so 10 + 7 = 17; the
    // missing right side adds nothing.
    EXPECT_EQ(b.Width(), 17);
    EXPECT_EQ(b.FTType(), ftAfterFactor | ftBeforeFactor); // the row's own flags
    EXPECT_EQ(b.CapDY(), 0);                               // accents ignore the content
    EXPECT_EQ(b.CapDXLeft(), 0);
    b.Draw(0, 0, ehLeft, evTop);
    // Only the left brace is drawn; the ebNone side adds no op.
    ASSERT_EQ(canvas.Ops().size(), 1);
    EXPECT_EQ(canvas.Ops()[0].points.size(), 46);
    // The row starts right after the 7-column brace cell.
    EXPECT_EQ(row->painted[0].x(), 7);
}

// Bracket kinds and the flags expected around a row carrying ftAfterFactor | ftSign.
struct FlagsCase {
    const char *name;
    TExprBracket left, right;
    int ftType;
    friend void PrintTo(const FlagsCase &c, std::ostream *os) { *os << c.name; }
};

class BracketFlags : public testing::TestWithParam<FlagsCase> {};

TEST_P(BracketFlags, JoiningFlags)
{
    auto *row = Box(4, 4);
    row->ftType = ftAfterFactor | ftSign;
    TExprBracketed b(row, GetParam().left, GetParam().right);
    // No Place is needed: the flags are set once the object is built.
    EXPECT_EQ(b.FTType(), GetParam().ftType);
}

// Only the round pair gives a different value from square or mixed pairs; with one side ebNone the
// row's own flags pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Kinds, BracketFlags,
                         testing::Values(FlagsCase{"round_pair_removable", ebRound, ebRound, 27},
                                         FlagsCase{"square_visible", ebSquare, ebSquare, 19},
                                         FlagsCase{"mixed_visible", ebRound, ebModule, 19},
                                         FlagsCase{"one_side_is_the_rows", ebRound, ebNone, ftAfterFactor | ftSign}),
                         [](const auto &info) { return std::string(info.param.name); });

// TExprRound gives the same flags as a square pair, not the round pair's value, and reports its
// brackets visible.
TEST(ExprRound, BracketsAlwaysVisibleNeverRemovablePair)
{
    TExprRound r(Box(4, 4));
    EXPECT_TRUE(r.BracketsVisible());
    EXPECT_EQ(r.FTType(), 19);
}

TEST(ExprBracketed, RemovedBracketsLeaveThePaddedRow)
{
    FakeCanvas canvas;
    auto *row = Box(10, 10);
    row->capDY = 4;
    row->ftType = ftAfterFactor;
    TExprBracketed b(row, ebRound, ebRound);
    Place(b, canvas);
    ASSERT_EQ(b.Width(), 10 + 2 * (2 + 2));

    b.RemoveBrackets();
    EXPECT_TRUE(b.BracketsVisible());
    EXPECT_EQ(b.Width(), 10);
    // With the brackets removed the cells go but the rule above and below stays: 10 rows still
    // give 12.
    EXPECT_EQ(b.Height(), 12);
    // The row's accent offset and flags now pass through, whereas the one-sided brace reported
    // CapDY 0.
    EXPECT_EQ(b.CapDY(), 4);
    EXPECT_EQ(b.FTType(), ftAfterFactor);
    b.Draw(0, 0, ehLeft, evTop);
    // No outline is drawn, and the row is painted one rule down at (0, 1).
    EXPECT_TRUE(canvas.Ops().isEmpty());
    EXPECT_EQ(row->painted, QVector<QPoint>{QPoint(0, 1)});
}

// A head whose answer to ArgNeedBrackets is fixed by the test.
class Head : public FixedBox {
public:
    // A fixed 6 by 10 box used as a function head, with its ArgNeedBrackets answer set at
    // construction.
    explicit Head(bool needs) : FixedBox(6, 10), needs(needs) {}
    bool needs;
    bool ArgNeedBrackets() override { return needs; }
};

// Whether the argument sits under a function, what the head answers, whether the content splits,
// whether SetBrackets was called, and the visibility expected.
struct ArgumentCase {
    const char *name;
    bool underFunction;
    bool headNeeds;
    bool splitting; // the content holds a plus sign
    bool forced;
    bool visible;
    friend void PrintTo(const ArgumentCase &c, std::ostream *os) { *os << c.name; }
};

class ArgumentBrackets : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentBrackets, ShowWhenNeeded)
{
    const ArgumentCase &c = GetParam();
    FakeCanvas canvas;
    TExprClass *content = new TExprVar(QStringLiteral("x"));
    // Splitting content is the row x + y; plain content is the single x.
    if (c.splitting)
        content = Row({content, new TExprSign(signPlus), new TExprVar(QStringLiteral("y"))});
    auto *arg = new TExprArgument(content);
    if (c.forced)
        arg->SetBrackets();
    // owner is the root that gets placed: the function when there is one, otherwise the bare
    // argument.
    std::unique_ptr<TExprClass> owner;
    if (c.underFunction)
        owner = std::make_unique<TExprCommonFunc>(new Head(c.headNeeds), arg);
    else
        owner.reset(arg);
    Place(*owner, canvas);

    EXPECT_EQ(arg->BracketsVisible(), c.visible);
    // Visible brackets show up in the width: the argument is then wider than the sum of its
    // members' widths.
    int contentWidth = 0;
    for (TExprClass *s = arg->Son(); s; s = s->Next())
        contentWidth += s->Width();
    EXPECT_EQ(arg->Width() > contentWidth, c.visible);
    // Shown or not, the content is padded by a rule above and below.
    EXPECT_EQ(arg->Height(), canvas.GetTextMetrics().height + 2);
    EXPECT_EQ((arg->FTType() & ftBrackets) != 0, c.visible);
}

// Brackets show when the content splits, when SetBrackets forces them or when the head asks; a
// plain argument under a function-name head or with no parent goes without.
INSTANTIATE_TEST_SUITE_P(
    Decisions, ArgumentBrackets,
    testing::Values(ArgumentCase{"name_head_plain_argument", true, false, false, false, false},
                    ArgumentCase{"name_head_split_argument", true, false, true, false, true},
                    ArgumentCase{"name_head_forced", true, false, false, true, true},
                    ArgumentCase{"indexed_head_asks", true, true, false, false, true},
                    ArgumentCase{"no_parent_plain", false, false, false, false, false},
                    ArgumentCase{"no_parent_split", false, false, true, false, true},
                    ArgumentCase{"no_parent_forced", false, false, false, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ExprArgument, FunctionNameHeadTakesPlainArgument)
{
    FakeCanvas canvas;
    auto *arg = new TExprArgument(new TExprVar(QStringLiteral("x")));
    TExprCommonFunc f(new TExprFuncName(QStringLiteral("sin")), arg);
    Place(f, canvas);
    EXPECT_FALSE(arg->BracketsVisible());
    // Without brackets the function keeps only ftAfterFactor, as with any argument lacking
    // ftBrackets.
    EXPECT_EQ(f.FTType(), ftAfterFactor);
}

TEST(ExprBase, BracketsAroundMoreThanOneMember)
{
    FakeCanvas canvas;
    TExprBase one(Box(10, 10));
    TExprBase two(Row({Box(10, 10), Box(4, 10)}));
    Place(one, canvas);
    Place(two, canvas);
    // One member shows no brackets and keeps width 10; two members, 10 + 4 = 14 wide, show them
    // and gain 2 + 2 columns a side.
    EXPECT_FALSE(one.BracketsVisible());
    EXPECT_EQ(one.Width(), 10);
    EXPECT_TRUE(two.BracketsVisible());
    EXPECT_EQ(two.Width(), 14 + 2 * (2 + 2));
}

} // namespace
