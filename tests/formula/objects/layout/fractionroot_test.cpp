// Fractions and radicals: box, mid line, where the parts go and the exact bar and sign, with the
// rows the layout deliberately leaves (the fraction's extra row, the radical's foot).

#include "layoutbox.h"

#include "formula/objects/exprratio.h"
#include "formula/objects/exprroot.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

TEST(ExprRatio, StacksNumeratorOverBarOverDenominator)
{
    FakeCanvas canvas;
    auto *num = Box(10, 12);
    auto *den = Box(20, 8);
    TExprRatio ratio(num, den);
    Place(ratio, canvas);
    ASSERT_EQ(ratio.WX, 1);
    ASSERT_EQ(ratio.WY, 1);

    EXPECT_EQ(ratio.Width(), 28);
    EXPECT_EQ(ratio.Height(), 23);
    EXPECT_EQ(ratio.MidLineUp(), 13);
    EXPECT_EQ(ratio.MidLineDn(), -9);

    ratio.Draw(100, 50, ehLeft, evTop);
    // Numerator columns 9..18, rows 1..12; denominator columns 4..23, rows 14..21; bar row 13,
    // columns 3..25.
    EXPECT_EQ(num->painted, QVector<QPoint>{QPoint(109, 51)});
    EXPECT_EQ(den->painted, QVector<QPoint>{QPoint(104, 64)});
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Rectangle 103,63 126,64"});
}

struct BarCase {
    const char *name;
    int fontHeight;
    int wy;
    int barTop;    // relative to the mid line row
    int barBottom; // one past the bar, relative to the mid line row
    friend void PrintTo(const BarCase &c, std::ostream *os) { *os << c.name; }
};

class RatioBar : public testing::TestWithParam<BarCase> {};

TEST_P(RatioBar, CoversWYRowsAroundTheMidLine)
{
    const BarCase &c = GetParam();
    FakeCanvas canvas;
    TExprRatio ratio(Box(10, 12), Box(10, 12));
    Place(ratio, canvas, c.fontHeight);
    ASSERT_EQ(ratio.WY, c.wy);

    ratio.Draw(0, 0, ehLeft, evTop);
    const int m = ratio.MidLineUp();
    ASSERT_EQ(canvas.Ops().size(), 1);
    const auto &bar = canvas.Ops()[0].points;
    EXPECT_EQ(bar[0].y() - m, c.barTop);
    EXPECT_EQ(bar[1].y() - m, c.barBottom);
    EXPECT_EQ(bar[0].x(), 3 * ratio.WX);
    EXPECT_EQ(bar[1].x(), ratio.Width() - 3 * ratio.WX + 1);
}

INSTANTIATE_TEST_SUITE_P(Thickness, RatioBar,
                         testing::Values(BarCase{"one", -13, 1, 0, 1}, BarCase{"two_mid_and_above", -24, 2, -1, 1},
                                         BarCase{"three_centred", -36, 3, -1, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// Kept on purpose: with an even rule the mid line claims one row below the box, and the
// denominator ends on the box's last row.
TEST(ExprRatio, EvenRuleMidLineReachesOneRowPastTheBox)
{
    FakeCanvas canvas;
    auto *den = Box(10, 8);
    TExprRatio ratio(Box(10, 12), den);
    Place(ratio, canvas, -24);
    ASSERT_EQ(ratio.WY, 2);

    EXPECT_EQ(ratio.Height(), 12 + 6 + 8);
    EXPECT_EQ(ratio.MidLineUp(), 15);
    EXPECT_EQ(ratio.MidLineDn(), -11);
    EXPECT_EQ(ratio.MidLineUp() - ratio.MidLineDn() + 1, ratio.Height() + 1);
    ratio.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(den->painted[0].y() + den->h - 1, ratio.Height() - 1);
}

TEST(ExprRoot, SquareRootSignAroundTheRadicand)
{
    FakeCanvas canvas;
    auto *radicand = Box(15, 20);
    TExprRoot root(radicand, nullptr);
    Place(root, canvas);

    // The rising stroke is round(10.5) = 10 wide: halves go to even.
    EXPECT_EQ(root.Width(), 33);
    EXPECT_EQ(root.Height(), 23);
    EXPECT_EQ(root.MidLineUp(), radicand->MidLineUp() + 3);
    EXPECT_EQ(root.MidLineDn(), radicand->MidLineDn());

    root.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(radicand->painted, QVector<QPoint>{QPoint(14, 2)});
    EXPECT_EQ(canvas.OpStrings(),
              QStringList{"Polygon 1,6 5,6 5,18 14,1 31,1 31,3 31,3 31,1 14,1 4,23 4,6 1,6"});
}

// The rising stroke is (radicand height + WY) / 2 wide, halves to even: the width of the sign
// at each rule thickness for heights that round down, up and to a whole.
struct RootWidthCase {
    const char *name;
    int fontHeight;
    int wy;
    int radicandHeight;
    int width;  // 15 of radicand, 8 rules, the stroke
    friend void PrintTo(const RootWidthCase &c, std::ostream *os) { *os << c.name; }
};

class RootWidth : public testing::TestWithParam<RootWidthCase> {};

TEST_P(RootWidth, StrokeIsHalfTheHeightAndARuleRoundedToEven)
{
    const RootWidthCase &c = GetParam();
    FakeCanvas canvas;
    TExprRoot root(Box(15, c.radicandHeight), nullptr);
    Place(root, canvas, c.fontHeight);
    ASSERT_EQ(root.WY, c.wy);
    ASSERT_EQ(root.WX, c.wy);
    EXPECT_EQ(root.Width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Heights, RootWidth,
                         testing::Values(RootWidthCase{"h19_wy1_whole", -13, 1, 19, 15 + 8 + 10},
                                         RootWidthCase{"h20_wy1_half_down", -13, 1, 20, 15 + 8 + 10},
                                         RootWidthCase{"h21_wy1_whole", -13, 1, 21, 15 + 8 + 11},
                                         RootWidthCase{"h19_wy2_half_down", -24, 2, 19, 15 + 16 + 10},
                                         RootWidthCase{"h20_wy2_whole", -24, 2, 20, 15 + 16 + 11},
                                         RootWidthCase{"h21_wy2_half_up", -24, 2, 21, 15 + 16 + 12},
                                         RootWidthCase{"h19_wy3_whole", -36, 3, 19, 15 + 24 + 11},
                                         RootWidthCase{"h20_wy3_half_up", -36, 3, 20, 15 + 24 + 12},
                                         RootWidthCase{"h21_wy3_whole", -36, 3, 21, 15 + 24 + 12}),
                         [](const auto &info) { return std::string(info.param.name); });

// Kept on purpose: the foot of the sign (point 9) lies one row below the box.
TEST(ExprRoot, FootReachesOneRowBelowTheBox)
{
    FakeCanvas canvas;
    TExprRoot root(Box(15, 20), nullptr);
    Place(root, canvas, -24);
    root.Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 1);
    EXPECT_EQ(canvas.Ops()[0].points[9].y(), root.Height());
}

TEST(ExprRoot, LargeDegreeMovesSignAndRadicand)
{
    FakeCanvas canvas;
    auto *radicand = Box(15, 20);
    auto *degree = Box(12, 9);
    TExprRoot root(radicand, degree);
    Place(root, canvas);

    EXPECT_EQ(root.Width(), 33 + 7);
    EXPECT_EQ(root.Height(), 23 + 5);
    EXPECT_EQ(root.MidLineUp(), radicand->MidLineUp() + 9 - 1);

    root.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(radicand->painted, QVector<QPoint>{QPoint(14 + 7, 2 + 5)});
    // The degree's bottom-right pixel sits one rule above the end of the entry tick (12, 11).
    EXPECT_EQ(degree->painted, QVector<QPoint>{QPoint(12 - 11, 10 - 8)});
    EXPECT_EQ(canvas.OpStrings(),
              QStringList{"Polygon 8,11 12,11 12,23 21,6 38,6 38,8 38,8 38,6 21,6 11,28 11,11 8,11"});
}

TEST(ExprRoot, SmallDegreeFitsInTheCrook)
{
    FakeCanvas canvas;
    auto *radicand = Box(15, 20);
    TExprRoot root(radicand, Box(5, 4));
    Place(root, canvas);
    EXPECT_EQ(root.Width(), 33);
    EXPECT_EQ(root.Height(), 23);
    EXPECT_EQ(root.MidLineUp(), radicand->MidLineUp() + 3);
}

TEST(ExprRoot, DegreeFollowsTheFontAtReducedSize)
{
    FakeCanvas canvas;
    int freed = 0;
    auto *degree = Box(5, 4);
    TExprRoot root(Box(15, 20), degree);
    Place(root, canvas);
    EXPECT_EQ(degree->Font().Height(), -9);
    EXPECT_EQ(degree->Canvas(), &canvas);

    root.Font().SetHeight(-27);
    EXPECT_EQ(degree->Font().Height(), -19);
    EXPECT_EQ(root.Son()->Font().Height(), -27);

    // Writing the degree again with the one the radical holds keeps it, still reduced.
    degree->freed = &freed;
    root.SetDaughter(root.Daughter());
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(degree->Font().Height(), -19);
}

} // namespace
