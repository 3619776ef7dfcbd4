// Scripts: twins at reduced size and their ownership, and the index layout from the places the
// base gives for a superscript and a subscript.

#include "layoutbox.h"

#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprvar.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A 10x20 base with its script places set directly, measured from its top-left corner: the
// superscript's left edge at x 10 with its bottom row at y 8, and the subscript's top-left corner
// at x 9, y 12, as the drawing test below shows.
FixedBox *Base()
{
    auto *b = Box(10, 20);
    b->powerX = 10;
    b->powerY = 8;
    b->indexX = 9;
    b->indexY = 12;
    return b;
}

TEST(ExprIndex, SuperscriptRisesSubscriptHangs)
{
    FakeCanvas canvas;
    auto *base = Base();
    auto *sub = Box(6, 14);
    auto *sup = Box(7, 14);
    TExprIndex index(base, sub, sup);
    Place(index, canvas);

    // Width 17 = max(10 + 7, 9 + 6): the superscript reaches further right. Height 32: the base
    // moves 6 down (top at 56 when drawn at 50), and the subscript at 56 + 12 = 68 ends at 82, 32
    // below the top.
    EXPECT_EQ(index.Width(), 17);
    EXPECT_EQ(index.Height(), 32);
    EXPECT_EQ(index.MidLineUp(), base->MidLineUp() + 6);
    EXPECT_EQ(index.MidLineDn(), base->MidLineDn() - 6);

    index.Draw(100, 50, ehLeft, evTop);
    EXPECT_EQ(base->painted, QVector<QPoint>{QPoint(100, 56)});
    EXPECT_EQ(sup->painted, QVector<QPoint>{QPoint(110, 51)}); // bottom row at Y + 14
    EXPECT_EQ(sub->painted, QVector<QPoint>{QPoint(109, 68)});
}

TEST(ExprIndex, OneScriptKeepsTheOtherSideOfTheMidLine)
{
    FakeCanvas canvas;
    auto *base1 = Base();
    TExprIndex subOnly(base1, Box(6, 14), nullptr);
    auto *base2 = Base();
    TExprIndex supOnly(base2, nullptr, Box(7, 14));
    Place(subOnly, canvas);
    Place(supOnly, canvas);

    EXPECT_EQ(subOnly.MidLineUp(), base1->MidLineUp());
    // Without a superscript the width is the subscript's reach, 9 + 6 = 15; without a subscript it
    // is 10 + 7 = 17.
    EXPECT_EQ(subOnly.Width(), 15);
    EXPECT_EQ(supOnly.MidLineDn(), base2->MidLineDn());
    EXPECT_EQ(supOnly.Width(), 17);
    // A script attached to the whole index goes after its full width.
    EXPECT_EQ(supOnly.PowerXPos(), 17);
    EXPECT_EQ(supOnly.IndexXPos(), 17);
}

TEST(ExprIndex, AccentDepthFromSuperscriptOrBase)
{
    FakeCanvas canvas;
    auto *base = Base();
    base->capDY = 5;
    auto *sup = Box(7, 14);
    sup->capDY = 2;
    TExprIndex withSup(base, nullptr, sup);
    auto *base2 = Base();
    base2->capDY = 5;
    TExprIndex withoutSup(base2, Box(6, 14), nullptr);
    Place(withSup, canvas);
    Place(withoutSup, canvas);
    // The superscript, when present, supplies the depth (2) instead of the base (5).
    EXPECT_EQ(withSup.CapDY(), 2);
    EXPECT_EQ(withoutSup.CapDY(), 5);
}

TEST(ExprTwinParent, WritingASecondScriptKeepsTheFirst)
{
    FakeCanvas canvas;
    int freed = 0;
    auto *sub = Box(6, 14);
    sub->freed = &freed;
    TExprIndex index(Base(), sub, nullptr);
    Place(index, canvas);
    const int before = index.Height();

    auto *sup = Box(7, 14);
    sup->freed = &freed;
    index.SetTwin2(sup);
    EXPECT_EQ(index.Twin1(), sub);
    EXPECT_EQ(sup->Parent(), &index);
    // -13 reduced to seven tenths is -9.1, which rounds to -9.
    EXPECT_EQ(sup->Font().Height(), -9);
    EXPECT_EQ(sup->Canvas(), &canvas);
    EXPECT_EQ(index.Height(), before + 6); // the owner went stale
    // Nothing was freed: adding the superscript left the subscript in place.
    EXPECT_EQ(freed, 0);

    index.SetTwin2(Box(3, 3));
    // Replacing the held superscript frees the old one.
    EXPECT_EQ(freed, 1);
}

// Regression: writing the twin the owner already holds freed it and kept the dangling pointer.
TEST(ExprTwinParent, WritingTheHeldTwinAgainKeepsIt)
{
    FakeCanvas canvas;
    int freed = 0;
    auto *sup = Box(7, 14);
    sup->freed = &freed;
    TExprIndex index(Base(), nullptr, sup);
    Place(index, canvas);
    // Passing Twin2() back must neither free it nor drop it; width 17 shows the superscript is
    // still measured.
    index.SetTwin2(index.Twin2());
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(index.Twin2(), sup);
    EXPECT_EQ(index.Width(), 17);
}

struct ReducedCase {
    const char *name;
    int ownerHeight;
    int twinHeight;
    friend void PrintTo(const ReducedCase &c, std::ostream *os) { *os << c.name; }
};

class TwinFont : public testing::TestWithParam<ReducedCase> {};

// The owner is placed first and its font height changed afterwards: the twins follow at seven
// tenths, with a half rounded to even, while the base keeps the owner's height.
TEST_P(TwinFont, SevenTenthsHalvesToEven)
{
    FakeCanvas canvas;
    auto *sub = Box(6, 14);
    auto *sup = Box(7, 14);
    TExprIndex index(Box(10, 20), sub, sup);
    Place(index, canvas, -13);
    index.Font().SetHeight(GetParam().ownerHeight);
    EXPECT_EQ(sub->Font().Height(), GetParam().twinHeight);
    EXPECT_EQ(sup->Font().Height(), GetParam().twinHeight);
    EXPECT_EQ(index.Son()->Font().Height(), GetParam().ownerHeight);
}

// -15 gives -10.5, which rounds to even -10; -13 gives -9.1, so -9; -40 gives exactly -28.
INSTANTIATE_TEST_SUITE_P(Heights, TwinFont,
                         testing::Values(ReducedCase{"minus15", -15, -10}, ReducedCase{"minus13", -13, -9},
                                         ReducedCase{"minus40", -40, -28}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExprTwinParent, TwinsComputeTheirOwnUnits)
{
    FakeCanvas canvas;
    auto *sup = Box(7, 14);
    TExprIndex index(Box(10, 20), nullptr, sup);
    // At -36 the owner's unit is 3, while its superscript's font is round(-36 * 0.7) = -25, so the
    // superscript's units come from that smaller font.
    Place(index, canvas, -36);
    EXPECT_EQ(index.WY, 3);
    EXPECT_EQ(sup->WY, 2); // "_" of the 25-pixel font
    EXPECT_LT(sup->RWY, index.RWY);
}

TEST(ExprIndex, FunctionNameHeadTakesArgumentWithoutBrackets)
{
    TExprIndex log(new TExprFuncName(QStringLiteral("log")), Box(3, 3), nullptr);
    TExprIndex fn(new TExprVar(QStringLiteral("f")), Box(3, 3), nullptr);
    // A subscripted function name such as log takes its argument bare, while a subscripted
    // variable f needs brackets; no canvas is needed to decide this.
    EXPECT_FALSE(log.ArgNeedBrackets());
    EXPECT_TRUE(fn.ArgNeedBrackets());
}

TEST(ExprIndex, FactorMayAlwaysFollow)
{
    auto *base = Box(3, 3);
    base->ftType = ftAfterFactor | ftSign;
    TExprIndex index(base, nullptr, Box(3, 3));
    // The index keeps the base's flags and adds ftBeforeFactor.
    EXPECT_EQ(index.FTType(), ftAfterFactor | ftBeforeFactor | ftSign);
}

} // namespace
