// Big operators on the fake canvas, to the pixel. At 10 points the fake gives WX = WY = 1 and a
// capital "A" 16 high; operands and limits are fixed boxes that record where they are painted.

#include "formula/objects/exprargument.h"
#include "formula/objects/exprcirc.h"
#include "formula/objects/exprintegral.h"
#include "formula/objects/exprprod.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsumma.h"
#include "tests/formula/objects/fakesetup.h"
#include "tests/formula/objects/fixedbox.h"

#include <gtest/gtest.h>
#include <functional>

using namespace qv;
using qv::test::FixedBox;
using qv::test::OnCanvas;
using Kind = FakeCanvas::OpKind;

namespace {

// An operand whose mid line has `up` rows above it and `down` below.
FixedBox *Operand(int up, int down, int width = 4)
{
    return new FixedBox(width, up + down + 1, up);
}

struct OperatorKind {
    const char *name;
    std::function<TExprGroupOp *(TExprClass *son, TExprClass *lower, TExprClass *upper)> make;
    int widthAt22; // sign width for a 22-row sign on a square-pixel device
};

const OperatorKind kKinds[] = {
    {"summa", [](auto s, auto l, auto u) { return new TExprSumma(s, l, u); }, 16},
    {"prod", [](auto s, auto l, auto u) { return new TExprProd(s, l, u); }, 19},
    {"circ", [](auto s, auto l, auto u) { return new TExprCirc(s, l, u); }, 6},
    {"integral", [](auto s, auto l, auto u) { return new TExprIntegral(s, l, u, 1); }, 6},
};

QVector<Kind> OpKinds(const FakeCanvas &canvas)
{
    QVector<Kind> kinds;
    for (const FakeCanvas::Op &op : canvas.Ops())
        kinds << op.kind;
    return kinds;
}

QRect Bounds(const QVector<QPoint> &points)
{
    QRect r;
    for (const QPoint &p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

class EveryOperator : public testing::TestWithParam<OperatorKind> {};

TEST_P(EveryOperator, SignWidthAndTheRoomsOfMissingLimits)
{
    FakeCanvas canvas;
    auto op = OnCanvas(GetParam().make(Operand(10, 9, 7), nullptr, nullptr), canvas);
    EXPECT_EQ(op->SymbolHeight(), 22); // round(2.25 * 10) = round(22.5), halves to even
    EXPECT_EQ(op->SymbolWidth(), GetParam().widthAt22);
    EXPECT_EQ(op->Width(), GetParam().widthAt22 + 7 + 5);
    // 2 WY above and below the sign without limits; the mid line on the sign's centre row.
    EXPECT_EQ(op->Height(), 2 + 22 + 2);
    EXPECT_EQ(op->MidLineUp(), 2 + 11);
    EXPECT_EQ(op->MidLineDn(), -(2 + 10));
}

TEST_P(EveryOperator, LargeSignsAreOutlinesFromHalfHeight28)
{
    struct Case {
        int up, down, h;
        bool large;
    };
    for (const Case c : {Case{25, 25, 56, true}, Case{24, 24, 54, false}, Case{10, 9, 22, false},
                         Case{5, 24, 54, false}, Case{2, 1, 18, false}, Case{60, 3, 135, true}}) {
        FakeCanvas canvas;
        auto op = OnCanvas(GetParam().make(Operand(c.up, c.down), nullptr, nullptr), canvas);
        EXPECT_EQ(op->SymbolHeight(), c.h) << c.up << "/" << c.down;
        op->Draw(0, 0, ehLeft, evTop);
        const QVector<Kind> kinds = OpKinds(canvas);
        EXPECT_EQ(kinds.contains(Kind::Path), c.large) << c.up << "/" << c.down;
        EXPECT_EQ(kinds.contains(Kind::Polygon), !c.large) << c.up << "/" << c.down;
    }
}

// A small sign fills exactly the sign box centred on the column's centre and the son's mid line.
TEST_P(EveryOperator, SmallSignFillsItsBox)
{
    FakeCanvas canvas;
    auto op = OnCanvas(GetParam().make(Operand(10, 9, 7), nullptr, nullptr), canvas);
    op->Draw(100, 50, ehLeft, evTop);
    QVector<QPoint> corners;
    for (const FakeCanvas::Op &op : canvas.Ops()) {
        if (op.kind == Kind::Polygon)
            corners += op.points;
        else // ellipse boxes leave out their right column and bottom row
            corners += {op.points[0], op.points[1] - QPoint(1, 1)};
    }
    const int w = GetParam().widthAt22 | (GetParam().widthAt22 == 6 ? 1 : 0); // a small ∫ is made odd
    const int xc = 100 + GetParam().widthAt22 / 2 + 2;
    EXPECT_EQ(Bounds(corners), QRect(xc - w / 2, 50 + 2, w, 22));
}

// Bézier outlines span the box of SymbolWidth x h around the sign's centre.
TEST_P(EveryOperator, LargeSignSpansItsBox)
{
    FakeCanvas canvas;
    auto op = OnCanvas(GetParam().make(Operand(40, 40), nullptr, nullptr), canvas);
    ASSERT_EQ(op->SymbolHeight(), 90);
    op->Draw(100, 50, ehLeft, evTop);
    ASSERT_FALSE(canvas.Ops().isEmpty());
    const QRect box = Bounds(canvas.Ops()[0].points);
    const int w = op->SymbolWidth();
    const int xc = 100 + w / 2 + 2;
    EXPECT_NEAR(box.center().x(), xc, 1);
    EXPECT_EQ(box.top(), 50 + 2);
    EXPECT_EQ(box.bottom(), 50 + 2 + 90);
    EXPECT_NEAR(box.width(), w + 1, 1);
}

INSTANTIATE_TEST_SUITE_P(Signs, EveryOperator, testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });

// Sizes are summed in 64 bits and held to the int range, for the sign as for the box.
TEST_P(EveryOperator, HugeOperandSaturatesInsteadOfWrapping)
{
    FakeCanvas canvas;
    auto *son = new FixedBox(INT_MAX, INT_MAX);
    auto op = OnCanvas(GetParam().make(son, new FixedBox(INT_MAX, 5), new FixedBox(5, INT_MAX)), canvas);
    EXPECT_EQ(op->SymbolHeight(), INT_MAX);
    EXPECT_GT(op->SymbolWidth(), 0);
    EXPECT_EQ(op->Width(), INT_MAX);
    EXPECT_EQ(op->Height(), INT_MAX);
    EXPECT_GT(op->MidLineUp(), 0);
    EXPECT_LT(op->MidLineDn(), 0);
    op->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(son->painted.size(), 1);
    EXPECT_FALSE(canvas.Ops().isEmpty());
}

TEST(TExprGroupOp, LimitsCentreOnTheSignColumnAndWidenIt)
{
    FakeCanvas canvas;
    auto *son = Operand(10, 9, 7);
    auto *lower = new FixedBox(30, 7);
    auto *upper = new FixedBox(24, 9);
    auto op = OnCanvas(new TExprSumma(son, lower, upper), canvas);
    EXPECT_EQ(op->Width(), 30 + 7 + 5);
    EXPECT_EQ(op->Height(), 7 + 22 + 9);
    EXPECT_EQ(op->MidLineUp(), 9 + 11);
    op->Draw(0, 0, ehLeft, evTop);
    const int xc = 15 + 2;
    const int yc = 20;
    EXPECT_EQ(upper->painted.value(0), QPoint(xc - 12, yc - 11 - 8)); // bottom row on the sign's top row
    EXPECT_EQ(lower->painted.value(0), QPoint(xc - 15, yc + 11));
    EXPECT_EQ(son->painted.value(0), QPoint(30 + 5, yc - 10)); // 3 WX after the column
    const QVector<QPoint> sign = canvas.Ops().value(0).points;
    EXPECT_EQ(Bounds(sign), QRect(xc - 8, yc - 11, 16, 22));
}

TEST(TExprGroupOp, OnlyAnUpperLimitStillReservesRoomBelow)
{
    FakeCanvas canvas;
    auto op = OnCanvas(new TExprProd(Operand(10, 9), nullptr, new FixedBox(5, 9)), canvas);
    EXPECT_EQ(op->Height(), 9 + 22 + 2);
    EXPECT_EQ(op->MidLineDn(), -(2 + 10));
}

// Σ over a Σ with limits: one sign height, the inner limits' rooms, one centre row.
TEST(TExprGroupOp, NestedOperatorsShareSignHeightRoomsAndCentreRow)
{
    FakeCanvas canvas;
    auto *inner = new TExprSumma(Operand(10, 9), new FixedBox(6, 7), new FixedBox(6, 9));
    auto outer = OnCanvas(new TExprSumma(inner, nullptr, nullptr), canvas);
    EXPECT_EQ(outer->SymbolHeight(), 22);
    EXPECT_EQ(outer->Height(), 7 + 22 + 9);
    EXPECT_EQ(outer->MidLineUp(), inner->MidLineUp());
    outer->Draw(0, 0, ehLeft, evTop);
    QVector<QRect> signs;
    for (const FakeCanvas::Op &op : canvas.Ops())
        signs << Bounds(op.points);
    ASSERT_EQ(signs.size(), 2);
    EXPECT_EQ(signs[0].top(), signs[1].top());
    EXPECT_EQ(signs[0].bottom(), signs[1].bottom());
}

TEST(TExprGroupOp, SignHeightFromARowWithoutVisibleBrackets)
{
    const int prodHeight = 56; // from an operand reaching 25 rows each way
    struct Case {
        const char *name;
        std::function<TExprClass *(TExprClass *row)> wrap;
        bool lends;
    };
    const Case cases[] = {
        {"plain row", [](TExprClass *row) { return new TExprChain(row); }, true},
        {"argument without brackets", [](TExprClass *row) { return new TExprArgument(row); }, true},
        {"round brackets", [](TExprClass *row) { return new TExprRound(row); }, false},
    };
    for (const Case &c : cases) {
        FakeCanvas canvas;
        auto *factor = Operand(40, 40);
        factor->AddNext(new TExprProd(Operand(25, 25), nullptr, nullptr));
        TExprClass *operand = c.wrap(factor);
        auto sum = OnCanvas(new TExprSumma(operand, nullptr, nullptr), canvas);
        const int own = Round(2.25L * std::max(operand->MidLineUp(), -operand->MidLineDn()));
        EXPECT_EQ(sum->SymbolHeight(), c.lends ? prodHeight : own) << c.name;
        EXPECT_NE(own, prodHeight) << c.name;
    }
}

TEST(TExprGroupOp, SignFollowsTheOperandAfterAFontChange)
{
    FakeCanvas canvas;
    auto *son = Operand(2, 1);
    auto op = OnCanvas(new TExprSumma(son, nullptr, nullptr), canvas);
    EXPECT_EQ(op->SymbolHeight(), 18); // half an "A" of 16
    EXPECT_EQ(op->SymbolWidth(), 13);
    op->Font().SetSize(20); // "A" 33 high
    EXPECT_EQ(op->SymbolHeight(), 36);
    EXPECT_EQ(op->SymbolWidth(), 27);
}

TEST(TExprGroupOp, WidthsFollowThePixelAspect)
{
    FakeCanvas canvas(192, 96);
    auto sum = OnCanvas(new TExprSumma(Operand(10, 9), nullptr, nullptr), canvas);
    EXPECT_EQ(sum->SymbolWidth(), 33); // round(22 * 0.739 * 2)
    EXPECT_EQ(sum->WX, 2);
    auto integral = OnCanvas(new TExprIntegral(Operand(10, 9), nullptr, nullptr, 2), canvas);
    EXPECT_EQ(integral->SymbolWidth(), 2 * 12 + 2);
}

TEST(TExprGroupOp, LargeOutlinePointsScaleByHeightAndAspect)
{
    for (const int dpiX : {96, 192}) {
        FakeCanvas canvas(dpiX, 96);
        auto sum = OnCanvas(new TExprSumma(Operand(25, 25), nullptr, nullptr), canvas);
        sum->Draw(0, 0, ehLeft, evTop);
        const FakeCanvas::Op &path = canvas.Ops().value(0);
        ASSERT_EQ(path.figures, QVector<int>{49});
        const int xc = sum->SymbolWidth() / 2 + 2 * sum->WX;
        const int yc = sum->MidLineUp();
        // The start point (0.3695, -0.2777) of a 56-row sign.
        EXPECT_EQ(path.points[0], QPoint(xc + Round(0.3695L * 56 * dpiX / 96), yc + 16)) << dpiX;
    }
}

TEST(TExprCirc, LargeSignIsACentredIntegralAndAnEvenOddRing)
{
    FakeCanvas canvas;
    auto circ = OnCanvas(new TExprCirc(Operand(25, 25), nullptr, nullptr), canvas);
    circ->Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 2);
    const int xc = circ->SymbolWidth() / 2 + 2;
    const int yc = circ->MidLineUp();
    EXPECT_EQ(canvas.Ops()[0].figures, QVector<int>{52});
    // The ∫ start point (0.0960 - 0.1343, 0.0355).
    EXPECT_EQ(canvas.Ops()[0].points[0], QPoint(xc - 2, yc - 2));
    EXPECT_EQ(canvas.Ops()[1].figures, (QVector<int>{13, 13}));
    EXPECT_EQ(canvas.Ops()[1].points[0], QPoint(xc, yc - 8));  // outer radius 0.1343 * 56
    EXPECT_EQ(canvas.Ops()[1].points[13], QPoint(xc, yc - 6)); // inner radius 0.1037 * 56
}

TEST(TExprCirc, SmallSignIsAnOpenCircleOverTheSmallIntegral)
{
    FakeCanvas canvas;
    auto circ = OnCanvas(new TExprCirc(Operand(10, 9), nullptr, nullptr), canvas);
    circ->SetColor(clRed);
    circ->Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(OpKinds(canvas), (QVector<Kind>{Kind::Ellipse, Kind::Ellipse, Kind::Ellipse, Kind::Polygon}));
    const FakeCanvas::Op &ring = canvas.Ops()[0];
    const int xc = 3 + 2;
    const int yc = 13;
    // w = 7, hw = 3, rv = 3: a circle 7 across around the centre, outlined only.
    EXPECT_EQ(ring.points, (QVector<QPoint>{{xc - 3, yc - 3}, {xc + 4, yc + 4}}));
    EXPECT_EQ(ring.color, clNone);
    EXPECT_EQ(ring.penColor, clRed);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(canvas.Ops()[i].color, clRed) << i;
}

// The worked example: K = 3 signs 10 wide, one WX apart.
TEST(TExprIntegral, MultipleSignsStandOneRuleApart)
{
    FakeCanvas canvas;
    auto integral = OnCanvas(new TExprIntegral(Operand(16, 16), nullptr, nullptr, 3), canvas);
    ASSERT_EQ(integral->SymbolHeight(), 36);
    EXPECT_EQ(integral->SymbolWidth(), 32);
    integral->Draw(0, 0, ehLeft, evTop);
    const int x0 = 16 + 2 - 16;
    QVector<int> lefts; // the bottom-left ball of each small sign starts at the sign's box
    for (qsizetype i = 1; i < canvas.Ops().size(); i += 3)
        lefts << canvas.Ops()[i].points[0].x();
    EXPECT_EQ(lefts, (QVector<int>{x0, x0 + 11, x0 + 22}));
}

// K of 0 or less: ∫ ∫ … ∫. At 17 points the fake's ellipsis is 11 wide and WX is still 1.
TEST(TExprIntegral, UnstatedMultiplicityDrawsTwoSignsAnEllipsisAndALastSign)
{
    for (const int k : {0, -5, INT_MIN}) {
        FakeCanvas canvas;
        auto integral = OnCanvas(
            new TExprIntegral(Operand(16, 16), new FixedBox(20, 5), new FixedBox(20, 5), k), canvas, 17);
        integral->SetColor(clRed);
        ASSERT_EQ(integral->WX, 1);
        ASSERT_EQ(integral->SymbolHeight(), 36);
        EXPECT_EQ(integral->SymbolWidth(), 3 * 10 + 4 + 11);
        integral->Draw(0, 0, ehLeft, evTop);
        const int x0 = 45 / 2 + 2 - 45 / 2;
        const int y0 = 5 + 18 - 18;
        QVector<int> lefts;
        QVector<FakeCanvas::Op> texts;
        for (const FakeCanvas::Op &op : canvas.Ops()) {
            if (op.kind == Kind::Text)
                texts << op;
            else if (op.kind == Kind::Ellipse && op.points[1].y() == y0 + 36)
                lefts << op.points[0].x();
        }
        EXPECT_EQ(lefts, (QVector<int>{x0, x0 + 11, x0 + 35})) << k;
        ASSERT_EQ(texts.size(), 1);
        // On the signs' bottom, in the operator's own font and colour although the limits were
        // drawn first in theirs.
        EXPECT_EQ(texts[0].points[0], QPoint(x0 + 23, y0 + 36 - 28)) << k;
        EXPECT_EQ(texts[0].text, QString(QChar(0x2026)));
        EXPECT_EQ(texts[0].font.height, integral->Font().Height());
        EXPECT_EQ(texts[0].color, clRed);
    }
}

// The multiplicity comes from formula text: it is bounded when the integral is built, and sizes
// stay in range.
TEST(TExprIntegral, HugeMultiplicityIsBounded)
{
    FakeCanvas canvas;
    auto integral = OnCanvas(new TExprIntegral(Operand(16, 16), nullptr, nullptr, INT_MAX), canvas);
    EXPECT_EQ(integral->K, 100);
    EXPECT_EQ(integral->SymbolWidth(), 100 * 10 + 99);
    integral->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(canvas.Ops().size(), 3 * 100);
}

TEST(TExprIntegral, LargeSignsFromTheOutlineByTheirBoxCorner)
{
    FakeCanvas canvas;
    auto integral = OnCanvas(new TExprIntegral(Operand(25, 25), nullptr, nullptr, 2), canvas);
    ASSERT_EQ(integral->SymbolHeight(), 56);
    const int e = 15; // round(56 * 0.2687)
    EXPECT_EQ(integral->SymbolWidth(), 2 * e + 1);
    integral->Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 2);
    const int x0 = 2 + 31 / 2 - 31 / 2;
    const int y0 = 2;
    for (int i = 0; i < 2; ++i) {
        const QVector<QPoint> &p = canvas.Ops()[i].points;
        // Start point (0.0960, 0.0355): 5 columns in, round((0.5 - 0.0355) * 56) = 26 rows down.
        EXPECT_EQ(p[0], QPoint(x0 + i * (e + 1) + 5, y0 + 26)) << i;
        EXPECT_EQ(Bounds(p), QRect(x0 + i * (e + 1), y0, e + 1, 57)) << i;
    }
}

} // namespace
