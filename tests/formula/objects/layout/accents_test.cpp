// Accents: dots, arrow, hat, tilde and overline over their son; how far they come down into the
// son's empty rows, how slanted letters move them, and where scripts attach afterwards.

#include "layoutbox.h"

#include "formula/objects/exprcap.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprextsymbol.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/exprsign.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qv;
using namespace qv::test;

namespace {

FixedBox *Letter(int width, int capDY, int left = 0, int right = 0)
{
    auto *b = Box(width, 20);
    b->capDY = capDY;
    b->capDXLeft = left;
    b->capDXRight = right;
    return b;
}

TEST(ExprCap, TwoDotsCentredOverTheInk)
{
    FakeCanvas canvas;
    auto *son = Letter(10, 10);
    TExprCap cap(son, ecPoints, 2);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), 10);
    EXPECT_EQ(cap.Height(), 20); // 10 free rows take the 5 the dots need
    EXPECT_EQ(cap.CapDY(), 5);

    cap.Draw(100, 50, ehLeft, evTop);
    EXPECT_EQ(son->painted, QVector<QPoint>{QPoint(100, 50)});
    // base = row 9: dots on rows 6 and 7, columns 2..3 and 6..7.
    EXPECT_EQ(canvas.OpStrings(), (QStringList{"Ellipse 102,56 104,58", "Ellipse 106,56 108,58"}));
}

TEST(ExprCap, FiveDotsWidenTheBox)
{
    FakeCanvas canvas;
    auto *son = Letter(10, 10);
    TExprCap cap(son, ecPoints, 5);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), 18);
    EXPECT_EQ(cap.PowerXPos(), 18);
    EXPECT_EQ(cap.IndexXPos(), 4 + son->IndexXPos());
    cap.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(son->painted, QVector<QPoint>{QPoint(4, 0)});
    ASSERT_EQ(canvas.Ops().size(), 5);
    EXPECT_EQ(canvas.Ops().first().points, (QVector<QPoint>{{0, 6}, {2, 8}}));
    EXPECT_EQ(canvas.Ops().last().points, (QVector<QPoint>{{16, 6}, {18, 8}}));
}

TEST(ExprCap, NoDotsKeepTheRoom)
{
    FakeCanvas canvas;
    auto *son = Letter(10, 2);
    TExprCap cap(son, ecPoints, -3);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), 10);
    EXPECT_EQ(cap.Height(), 23);
    cap.Draw(0, 0, ehLeft, evTop);
    EXPECT_TRUE(canvas.Ops().isEmpty());
}

// A dot count typed in the formula text may be huge: the width saturates and only the dots
// inside the canvas are drawn.
TEST(ExprCap, HugeDotCountDrawsOnlyVisibleDots)
{
    FakeCanvas canvas;
    canvas.SetClipBox(QRect(0, 0, 400, 100));
    TExprCap cap(Letter(10, 10), ecPoints, INT_MAX);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), INT_MAX);
    for (int x : {0, -1001, 399}) {
        SCOPED_TRACE(x);
        canvas.ClearOps();
        cap.Draw(x, 0, ehLeft, evTop);
        EXPECT_GT(canvas.Ops().size(), 0);
        EXPECT_LE(canvas.Ops().size(), 101);
        for (const auto &op : canvas.Ops()) {
            EXPECT_GE(op.points[1].x(), 1);
            EXPECT_LE(op.points[0].x(), 399);
        }
    }
}

TEST(ExprCap, ArrowSpansSlantedInk)
{
    FakeCanvas canvas;
    auto *son = Letter(10, 10, -2, 3);
    TExprCap cap(son, ecVector, 1);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), 15);
    cap.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(son->painted, QVector<QPoint>{QPoint(2, 0)});
    // t = 1 (odd): seven vertices, the point at column 14; base row 9.
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Polygon 0,6 13,6 13,5 14,6 13,7 13,6 0,6"});
}

TEST(ExprCap, ArrowPointTwoPixelsHighForEvenRule)
{
    FakeCanvas canvas;
    auto *son = Letter(30, 20);
    TExprCap cap(son, ecVector, 1);
    Place(cap, canvas, -24);
    ASSERT_EQ(cap.WY, 2);
    cap.Draw(0, 0, ehLeft, evTop);
    // base = 20 - 2 = 18, t = 2.
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Polygon 0,12 26,12 26,10 29,12 29,13 26,15 26,13 0,13"});
}

TEST(ExprCap, OverlineOverTheInkSpan)
{
    FakeCanvas canvas;
    TExprCap cap(Letter(10, 10, 1, -1), ecLine, 1);
    Place(cap, canvas);
    EXPECT_EQ(cap.Width(), 10);
    cap.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Rectangle 1,7 9,8"});
}

TEST(ExprCap, HatAndTildeGlyphsCentredAndRaised)
{
    FakeCanvas canvas;
    TExprCap hat(Letter(10, 12), ecCap, 1);
    TExprCap tilde(Letter(10, 12), ecTilde, 1);
    Place(hat, canvas);
    Place(tilde, canvas);
    // The glyph is 6 wide: its left edge at 5 - 3. The rises of 15 and 18.5 fine units (0.58 px
    // each) above base row 11 would leave the fake glyphs' ink, which ends on their base line 13
    // rows below the cell's top, on the son's rows: both go up until their ink ends one rule
    // above the base row.
    EXPECT_EQ(hat.Height(), 20);
    hat.Draw(0, 0, ehLeft, evTop);
    tilde.Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(canvas.OpStrings(), (QStringList{"TextOut 2,-3 \"^\"", "TextOut 2,-3 \"~\""}));
    EXPECT_EQ(canvas.Ops()[0].font.height, -13);
}

struct DepthCase {
    const char *name;
    TExprCapStyle style;
    int sonCapDY;
    int rise;
    int capDY;
    friend void PrintTo(const DepthCase &c, std::ostream *os) { *os << c.name; }
};

// The tilde needs 6 rows, but the fake glyph's ink, lifted until it ends one rule above the base
// row, reaches 10 rows above it: the box takes 11 so that it holds the whole glyph.
class CapDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(CapDepth, GrowsOnlyByWhatIsMissing)
{
    const DepthCase &c = GetParam();
    FakeCanvas canvas;
    auto *son = Letter(10, c.sonCapDY);
    son->powerY = 4;
    TExprCap cap(son, c.style, 1);
    Place(cap, canvas);
    EXPECT_EQ(cap.Height(), 20 + c.rise);
    EXPECT_EQ(cap.MidLineUp(), son->MidLineUp() + c.rise);
    EXPECT_EQ(cap.MidLineDn(), son->MidLineDn());
    EXPECT_EQ(cap.PowerYPos(), 4 + c.rise);
    EXPECT_EQ(cap.CapDY(), c.capDY);
}

INSTANTIATE_TEST_SUITE_P(Styles, CapDepth,
                         testing::Values(DepthCase{"dots_inside", ecPoints, 7, 0, 2},
                                         DepthCase{"vector_partly", ecVector, 4, 2, 0},
                                         DepthCase{"hat_above", ecCap, 0, 11, 0},
                                         DepthCase{"tilde_exact", ecTilde, 11, 0, 0},
                                         DepthCase{"tilde_ink_above_its_rows", ecTilde, 6, 5, 0},
                                         DepthCase{"line_inside", ecLine, 9, 0, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExprCap, SuperscriptKeepsItsPlaceUnlessWidened)
{
    FakeCanvas canvas;
    auto *son = Letter(10, 10);
    son->powerX = 12;
    TExprCap narrow(son, ecLine, 1);
    TExprCap wide(Letter(10, 10, -3, 0), ecLine, 1);
    Place(narrow, canvas);
    Place(wide, canvas);
    EXPECT_EQ(narrow.PowerXPos(), 12);
    EXPECT_EQ(wide.Width(), 13);
    EXPECT_EQ(wide.PowerXPos(), 13);
}

TEST(ExprCap, JoinsLikeItsSon)
{
    auto *son = Box(4, 4);
    son->ftType = ftSign | ftAfterFactor;
    EXPECT_EQ(TExprCap(son, ecLine, 1).FTType(), ftSign | ftAfterFactor);
}

// Regression: signs, commas and the ellipsis report "no ink near the top" with an enormous depth;
// an accent over them was drawn that far below the box, and the depth overflowed when added to
// a coordinate. The accent now stands above the box.
struct NoInkCase {
    const char *name;
    std::function<TExprClass *()> make;
    friend void PrintTo(const NoInkCase &c, std::ostream *os) { *os << c.name; }
};

class AccentOverNoInk : public testing::TestWithParam<NoInkCase> {};

TEST_P(AccentOverNoInk, PlacedAboveTheBox)
{
    for (TExprCapStyle style : {ecPoints, ecVector, ecCap, ecTilde, ecLine}) {
        SCOPED_TRACE(int(style));
        FakeCanvas canvas;
        TExprClass *son = GetParam().make();
        TExprCap cap(son, style, 3);
        Place(cap, canvas);
        ASSERT_GE(son->CapDY(), metrics::kNoInkCapDY - 1);
        const int rise = cap.Height() - son->Height();
        EXPECT_GT(rise, 0);
        EXPECT_LE(rise, 11);
        EXPECT_EQ(cap.CapDY(), 0);

        cap.Draw(0, 500, ehLeft, evTop);
        for (const auto &op : canvas.Ops()) {
            if (op.kind == FakeCanvas::OpKind::Text && op.text.size() == 1 && op.text != "^" && op.text != "~")
                continue; // the son itself
            for (const QPoint &p : op.points) {
                EXPECT_LT(p.y(), 500 + rise) << op.ToString().toStdString();
                EXPECT_GT(p.y(), 500 - 20) << op.ToString().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sons, AccentOverNoInk,
    testing::Values(NoInkCase{"plus", [] { return new TExprSign(signPlus); }},
                    NoInkCase{"comma", [] { return new TExprComma(); }},
                    NoInkCase{"ellipsis", [] { return new TExprExtSymbol(metrics::kEllipsis); }},
                    NoInkCase{"row_of_signs",
                              [] { return new TExprChain(Row({new TExprSign(signMinus), new TExprComma()})); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
