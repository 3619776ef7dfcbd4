// Function applications, "lim" with its condition and the value at a point.

#include "layoutbox.h"
#include "wordcanvas.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprfunc.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/exprvar.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

TEST(ExprCommonFunc, HeadAndArgumentShareTheMidLine)
{
    FakeCanvas canvas;
    auto *head = Box(12, 14, 7);
    auto *arg = Box(20, 20, 10);
    TExprCommonFunc f(head, arg);
    Place(f, canvas);
    // The lower mid lines are 7 - 14 + 1 = -6 for the head and 10 - 20 + 1 = -9 for the argument.
    ASSERT_EQ(head->MidLineDn(), -6);
    ASSERT_EQ(arg->MidLineDn(), -9);

    // The function takes the larger upper and the lower of the lower mid lines, 10 and -9, so its
    // height is 10 + 9 + 1 = 20.
    EXPECT_EQ(f.MidLineUp(), 10);
    EXPECT_EQ(f.MidLineDn(), -9);
    EXPECT_EQ(f.Height(), 20);
    // Three columns separate the head from the argument.
    EXPECT_EQ(f.Width(), 12 + 3 + 20);
    f.Draw(0, 0, ehLeft, evTop);
    // The head is lowered by 10 - 7 = 3 so both mid lines fall on row 10; the argument starts at
    // 12 + 3 = 15.
    EXPECT_EQ(head->painted, QVector<QPoint>{QPoint(0, 3)});
    EXPECT_EQ(arg->painted, QVector<QPoint>{QPoint(15, 0)});
}

TEST(ExprCommonFunc, FactorFollowsOnlyVisibleBrackets)
{
    auto *plain = Box(4, 4);
    plain->ftType = ftAfterFactor | ftBeforeFactor;
    auto *bracketed = Box(4, 4);
    bracketed->ftType = ftBrackets;
    // An argument without ftBrackets leaves only ftAfterFactor whatever flags it carries;
    // ftBrackets adds ftBeforeFactor.
    EXPECT_EQ(TExprCommonFunc(Box(4, 4), plain).FTType(), ftAfterFactor);
    EXPECT_EQ(TExprCommonFunc(Box(4, 4), bracketed).FTType(), ftAfterFactor | ftBeforeFactor);
}

struct HeadCase {
    const char *name;
    QString funcName;
    bool variable;
    friend void PrintTo(const HeadCase &c, std::ostream *os) { *os << c.name; }
};

class FuncHead : public testing::TestWithParam<HeadCase> {};

TEST_P(FuncHead, MadeFromTheName)
{
    TExprFunc f(GetParam().funcName, new TExprArgument(new TExprVar(QStringLiteral("x"))));
    // The constructor builds the head from the name and makes the function its parent.
    ASSERT_NE(f.Son(), nullptr);
    EXPECT_EQ(f.Son()->Parent(), &f);
    EXPECT_EQ(dynamic_cast<TExprVar *>(f.Son()) != nullptr, GetParam().variable);
    // Here "f" becomes a TExprVar, while "sin" and the empty name become a TExprFuncName.
    EXPECT_EQ(dynamic_cast<TExprFuncName *>(f.Son()) != nullptr, !GetParam().variable);
    // Both head types are read through TExprSimple::S, which holds the name as given.
    EXPECT_EQ(static_cast<TExprSimple *>(f.Son())->S, GetParam().funcName);
    // A variable head asks for brackets around its argument; a function name does not.
    EXPECT_EQ(f.ArgumentNeedBrackets(), GetParam().variable);
}

INSTANTIATE_TEST_SUITE_P(Names, FuncHead,
                         testing::Values(HeadCase{"one_letter", QStringLiteral("f"), true},
                                         HeadCase{"word", QStringLiteral("sin"), false},
                                         HeadCase{"empty", QString(), false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Condition width, the expected width, and the offsets of the word and of the condition from the
// left edge.
struct LimCase {
    const char *name;
    int conditionWidth;
    int width;
    int wordX;
    int conditionX;
    friend void PrintTo(const LimCase &c, std::ostream *os) { *os << c.name; }
};

class LimLayout : public testing::TestWithParam<LimCase> {};

TEST_P(LimLayout, NarrowerCentredOnWider)
{
    const LimCase &c = GetParam();
    WordCanvas canvas;
    // On this canvas the word "lim" measures 20 columns.
    canvas.widths.insert(QStringLiteral("lim"), 20);
    auto *condition = Box(c.conditionWidth, 9);
    TExprLim lim(condition);
    Place(lim, canvas);

    // The width is the larger of 20 and the condition's, and the narrower part is centred: 30 puts
    // the word at (30 - 20) / 2 = 5, and 12 puts the condition at (20 - 12) / 2 = 4.
    EXPECT_EQ(lim.Width(), c.width);
    // The word is 16 rows high and the condition sits directly below it, at Y + 16 = 66.
    EXPECT_EQ(lim.Height(), 16 + 9);
    EXPECT_EQ(lim.MidLineUp(), 8);
    // 8 - 25 + 1 = -16: the mid line is the word's and the condition hangs below it.
    EXPECT_EQ(lim.MidLineDn(), -7 - 9);
    lim.Draw(100, 50, ehLeft, evTop);
    EXPECT_EQ(canvas.fake.OpStrings(), QStringList{QStringLiteral("TextOut %1,50 \"lim\"").arg(100 + c.wordX)});
    EXPECT_EQ(condition->painted, QVector<QPoint>{QPoint(100 + c.conditionX, 66)});
    // The word is written in the limit's own font, not the condition's.
    EXPECT_EQ(canvas.fake.Ops()[0].font.height, -13);
}

INSTANTIATE_TEST_SUITE_P(Widths, LimLayout,
                         testing::Values(LimCase{"wide_condition", 30, 30, 5, 0},
                                         LimCase{"narrow_condition", 12, 20, 0, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExprLim, ConditionAtReducedSizeArgumentWithoutBrackets)
{
    FakeCanvas canvas;
    auto *condition = Box(12, 9);
    auto *arg = new TExprArgument(new TExprVar(QStringLiteral("x")));
    TExprCommonFunc f(new TExprLim(condition), arg);
    Place(f, canvas);
    // The condition gets the reduced size -9 and its limit's canvas.
    EXPECT_EQ(condition->Font().Height(), -9);
    EXPECT_EQ(condition->Canvas(), &canvas);
    // A plain x after lim gets no brackets, as after a function name.
    EXPECT_FALSE(arg->BracketsVisible());
}

TEST(ExprAtValue, BarOverTheWholeHeightSubscriptAtItsFoot)
{
    FakeCanvas canvas;
    auto *expr = Box(10, 12);
    auto *sub = Box(8, 20);
    TExprAtValue at(expr, sub);
    Place(at, canvas);

    // The bar sits in the first of 3 columns after the expression, then the subscript follows: 10
    // + 3 + 8.
    EXPECT_EQ(at.Width(), 10 + 3 + 8);
    EXPECT_EQ(at.Height(), 20);
    // The expression is lowered by 20 - 12 = 8 so that it ends on the box's last row, and its mid
    // line moves with it.
    EXPECT_EQ(at.MidLineUp(), expr->MidLineUp() + 8);
    EXPECT_EQ(at.MidLineDn(), expr->MidLineDn());
    // The subscript is set at the reduced size.
    EXPECT_EQ(sub->Font().Height(), -9);

    at.Draw(100, 50, ehLeft, evTop);
    EXPECT_EQ(expr->painted, QVector<QPoint>{QPoint(100, 58)});
    // The rectangle's right and bottom are exclusive, so the bar is column 110 over all 20 rows.
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Rectangle 110,50 111,70"});
    // Kept on purpose: the subscript's bottom row is Y + Height, one row below the box.
    EXPECT_EQ(sub->painted, QVector<QPoint>{QPoint(113, 70 - 19)});
}

TEST(ExprAtValue, ShortSubscriptLeavesTheExpressionInPlace)
{
    FakeCanvas canvas;
    auto *expr = Box(10, 30);
    TExprAtValue at(expr, Box(8, 9));
    Place(at, canvas);
    // A 9-row subscript beside a 30-row expression adds no height and moves nothing.
    EXPECT_EQ(at.Height(), 30);
    EXPECT_EQ(at.MidLineUp(), expr->MidLineUp());
    at.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(expr->painted, QVector<QPoint>{QPoint(0, 0)});
}

TEST(ExprAtValue, OnlyTheExpressionsLeadingFlag)
{
    auto *expr = Box(4, 4);
    expr->ftType = ftAfterFactor | ftBeforeFactor | ftSign;
    // Of the expression's flags only ftAfterFactor survives.
    EXPECT_EQ(TExprAtValue(expr, Box(4, 4)).FTType(), ftAfterFactor);
}

} // namespace
