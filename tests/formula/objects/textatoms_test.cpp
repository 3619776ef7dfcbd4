// Text atoms, spaces, primes and placeholders on the fake canvas, to the pixel.

#include "fakesetup.h"
#include "formula/objects/exprasterix.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprempty.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprvar.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::OnCanvas;

namespace {

TEST(TExprSimple, BoxTakesInOverhangingInk)
{
    FakeCanvas canvas;
    // Three 6-pixel advances with no overhang give 18.
    EXPECT_EQ(OnCanvas(new TExprSimple("abc"), canvas)->Width(), 18);
    EXPECT_EQ(OnCanvas(new TExprSimple("f"), canvas)->Width(), 10); // 6 + 2 left + 2 right
    // Only the outer ends count: 12 of advance plus the 2-pixel left overhang of "f", while "j"
    // adds nothing on the right.
    EXPECT_EQ(OnCanvas(new TExprSimple("fj"), canvas)->Width(), 14); // "j" has no right overhang
    EXPECT_EQ(OnCanvas(new TExprSimple("abc"), canvas)->Height(), 16);

    auto f = OnCanvas(new TExprSimple("f"), canvas);
    // Drawing at 10 paints at 12, because the box starts at the ink and the text moves by the left
    // overhang.
    f->Draw(10, 20, ehLeft, evTop);
    EXPECT_EQ(canvas.OpStrings(), QStringList{"TextOut 12,20 \"f\""});
}

TEST(TExprSimple, EmptyAndMissingCharactersAreSafe)
{
    FakeCanvas canvas;
    // An empty text still has the full 16-pixel cell height and a zero depth. Drawing it is
    // checked only to return.
    auto empty = OnCanvas(new TExprSimple(QString()), canvas);
    EXPECT_EQ(empty->Width(), 0);
    EXPECT_EQ(empty->Height(), 16);
    EXPECT_EQ(empty->CapDY(), 0);
    empty->Draw(0, 0, ehLeft, evTop);

    // A character the font lacks gets no bearing correction.
    EXPECT_EQ(OnCanvas(new TExprSimple(QString(QChar(0xE000))), canvas)->Width(), 6);
    // Puts a lone high surrogate on each side of "x". Each one counts as one 6-pixel character, 18
    // in all, with no left shift.
    const QString loneSurrogate(QChar(0xD800));
    auto lone = OnCanvas(new TExprVar(loneSurrogate + "x" + loneSurrogate), canvas);
    EXPECT_EQ(lone->Width(), 18);
    EXPECT_EQ(lone->CapDXLeft(), 0);
    EXPECT_EQ(lone->IndexXPos(), 18 - 2); // an "other" last character: 3 fine units
    lone->Draw(0, 0, ehLeft, evTop);
}

struct CapDYCase {
    const char *name;
    const char16_t *text;
    // Holds the expected depth in fine units; the test multiplies it by RWY and rounds.
    long double k;
    friend void PrintTo(const CapDYCase &c, std::ostream *os) { *os << c.name; }
};

class TextCapDY : public testing::TestWithParam<CapDYCase> {};

TEST_P(TextCapDY, ByFirstCharacter)
{
    FakeCanvas canvas;
    auto atom = OnCanvas(new TExprSimple(QString::fromUtf16(GetParam().text)), canvas);
    // Only the first character decides: "Abc" and "Ж" share 4, lower-case and x-height texts 9.5,
    // and a digit 0.
    EXPECT_EQ(atom->CapDY(), Round(GetParam().k * atom->RWY));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TextCapDY,
    testing::Values(CapDYCase{"cyrillic_small", u"абв", 9.5L}, CapDYCase{"yo_capital", u"Ёлка", 2.5L},
                    CapDYCase{"digit", u"1", 0}, CapDYCase{"capital", u"Abc", 4},
                    CapDYCase{"ascender", u"hat", 4}, CapDYCase{"dotted", u"it", 7},
                    CapDYCase{"short_i", u"й", 7}, CapDYCase{"cyrillic_capital", u"Ж", 4},
                    CapDYCase{"short_i_capital", u"Й", 2.5L}, CapDYCase{"x_height", u"xyz", 9.5L}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TExprSimple, CapDYValues)
{
    FakeCanvas canvas; // RWY = 16 / 27.6
    // With RWY 0.5797, 9.5 gives 5.51, rounded to 6; 2.5 gives 1.45, rounded to 1; and 0 stays 0.
    EXPECT_EQ(OnCanvas(new TExprSimple(u"абв"_qs), canvas)->CapDY(), 6);
    EXPECT_EQ(OnCanvas(new TExprSimple(u"Ёлка"_qs), canvas)->CapDY(), 1);
    EXPECT_EQ(OnCanvas(new TExprSimple("1"), canvas)->CapDY(), 0);
}

TEST(TExprVar, ScriptPositionsAndAccentShiftsFollowTheSlant)
{
    FakeCanvas canvas; // RWX = 0.5797
    auto f = OnCanvas(new TExprVar("f"), canvas);
    EXPECT_EQ(f->PowerXPos(), f->Width() + 1); // round(1.159)
    EXPECT_EQ(f->CapDXLeft(), 3);             // round(2.899)
    EXPECT_EQ(f->CapDXRight(), 3);            // round(3.188)

    auto x = OnCanvas(new TExprVar("x"), canvas);
    EXPECT_EQ(x->CapDXLeft(), 0);
    EXPECT_EQ(x->IndexXPos(), x->Width() - 1);
    EXPECT_EQ(x->PowerXPos(), x->Width());

    // For a longer name the left shift comes from the first character, while the right shift and
    // index position come from the last.
    auto xw = OnCanvas(new TExprVar("xW"), canvas);
    EXPECT_EQ(xw->CapDXLeft(), 0);                 // from "x"
    EXPECT_EQ(xw->CapDXRight(), 1);                // from "W": round(1.159)
    EXPECT_EQ(xw->IndexXPos(), xw->Width() - 3);   // from "W": round(3.478)
    EXPECT_EQ(OnCanvas(new TExprVar("u"), canvas)->CapDXLeft(), 0); // round(-0.29)
    EXPECT_EQ(OnCanvas(new TExprVar("Ab"), canvas)->CapDXLeft(), 3);
    EXPECT_EQ(OnCanvas(new TExprVar("ab["), canvas)->CapDXRight(), 0);
    EXPECT_EQ(OnCanvas(new TExprVar(u"ж"_qs), canvas)->CapDXRight(), 0); // outside Latin
}

TEST(TExprSimple, DefaultsForUprightText)
{
    FakeCanvas canvas;
    // A function name keeps upright defaults: no brackets around its argument, the power at the
    // right edge and no left shift. A plain two-letter TExprSimple does ask for brackets.
    auto sin = OnCanvas(new TExprFuncName("sin"), canvas);
    EXPECT_FALSE(sin->ArgNeedBrackets());
    EXPECT_EQ(sin->PowerXPos(), sin->Width());
    EXPECT_EQ(sin->CapDXLeft(), 0);
    EXPECT_TRUE(OnCanvas(new TExprSimple("ab"), canvas)->ArgNeedBrackets());
    EXPECT_EQ(OnCanvas(new TExprVar("ab"), canvas)->FTType(), 3);
}

TEST(TExprAsterix, SitsEightFineRowsLower)
{
    FakeCanvas canvas;
    auto star = OnCanvas(new TExprAsterix, canvas);
    EXPECT_EQ(star->Width(), 6);
    star->Draw(5, 5, ehLeft, evTop);
    // Eight fine rows times 0.5797 is 4.638, rounded to 5, so drawing at y 5 paints at 10. x is
    // unchanged.
    EXPECT_EQ(canvas.OpStrings(), QStringList{"TextOut 5,10 \"*\""}); // round(4.638)
}

TEST(TExprSpace, WidthInRuleUnitsUnclamped)
{
    FakeCanvas canvas;
    auto seven = OnCanvas(new TExprSpace(7), canvas);
    // Width is the count times WX, with no lower limit: -3 stays -3, and 7 at WX 2 gives 14. A
    // space has no height.
    EXPECT_EQ(seven->Width(), 7);
    EXPECT_EQ(seven->Height(), 0);
    EXPECT_EQ(OnCanvas(new TExprSpace(-3), canvas)->Width(), -3);
    EXPECT_EQ(OnCanvas(new TExprSpace(7), canvas, 20)->Width(), 14); // WX 2 at 20 points
}

// Regression: a space count from the formula text used to wrap the width of its row.
TEST(TExprSpace, HugeCountsSaturateInsteadOfWrapping)
{
    FakeCanvas canvas;
    // INT_MAX times WX 2 stops at INT_MAX, and INT_MIN times 2 stops at INT_MIN, instead of
    // wrapping.
    EXPECT_EQ(OnCanvas(new TExprSpace(INT_MAX), canvas, 20)->Width(), INT_MAX);
    EXPECT_EQ(OnCanvas(new TExprSpace(INT_MIN), canvas, 20)->Width(), INT_MIN);

    auto *first = new TExprSpace(INT_MAX);
    first->SetNext(new TExprSpace(INT_MAX));
    first->Next()->SetNext(new TExprSimple("a"));
    auto row = OnCanvas(new TExprChain(first), canvas);
    // Two INT_MAX widths sum to INT_MAX, and the letter after them is placed at x INT_MAX. The
    // spaces paint nothing, so the letter's text is the only operation.
    EXPECT_EQ(row->Width(), INT_MAX);
    row->Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 1);
    EXPECT_EQ(canvas.Ops()[0].points[0].x(), INT_MAX);
}

TEST(TExprStrokes, WedgesEveryFourRuleWidths)
{
    FakeCanvas canvas;
    auto two = OnCanvas(new TExprStrokes(2), canvas);
    // Width is 2 plus 4 rule widths per stroke, so 2 + 8 = 10. Height is 0.6 of the 16-pixel cell,
    // 9.6 rounded to 10.
    EXPECT_EQ(two->Width(), 10);
    EXPECT_EQ(two->Height(), 10); // round(0.6 * 16)
    two->Draw(100, 50, ehLeft, evTop);
    // Each wedge is a triangle from a 1-wide top to a point 5 rows down. The first starts 2 in,
    // and the next follows 4 pixels later: 102 and 106.
    EXPECT_EQ(canvas.OpStrings(),
              (QStringList{"Polygon 102,51 103,51 102,56", "Polygon 106,51 107,51 106,56"}));

    canvas.ClearOps();
    // At 20 points every x step doubles, so the single wedge starts at 4.
    auto wide = OnCanvas(new TExprStrokes(1), canvas, 20); // WX = WY = 2
    wide->Draw(0, 0, ehLeft, evTop);
    EXPECT_EQ(canvas.OpStrings(), QStringList{"Polygon 4,2 7,2 4,13"}); // RWY = 33 / 27.6
}

TEST(TExprStrokes, NoneOrNegativePaintNothing)
{
    FakeCanvas canvas;
    auto none = OnCanvas(new TExprStrokes(0), canvas);
    // The same 2-plus-4-per-stroke rule gives 2 for none and 2 - 12 = -10 for -3. Neither one
    // draws anything.
    EXPECT_EQ(none->Width(), 2);
    none->Draw(0, 0, ehLeft, evTop);
    auto negative = OnCanvas(new TExprStrokes(-3), canvas);
    EXPECT_EQ(negative->Width(), -10);
    negative->Draw(0, 0, ehLeft, evTop);
    EXPECT_TRUE(canvas.Ops().isEmpty());
}

// Regression: a huge stroke count from the formula text used to paint for minutes.
TEST(TExprStrokes, HugeCountPaintsOnlyWhatTheCanvasShows)
{
    FakeCanvas canvas; // clip 2000 x 1000
    auto many = OnCanvas(new TExprStrokes(INT_MAX), canvas);
    EXPECT_EQ(many->Width(), INT_MAX);
    many->Draw(0, 0, ehLeft, evTop);
    // Only wedges whose columns fall inside the 2000-wide clip are painted. Their starts run from
    // 2 to 1998 in steps of 4, which makes 500.
    EXPECT_EQ(canvas.Ops().size(), 500); // wedges start at 2, 6, ..., 1998
    EXPECT_EQ(canvas.Ops().back().points[0].x(), 1998);

    canvas.ClearOps();
    many->Draw(-1'000'003, 0, ehLeft, evTop); // starts far left of the canvas
    // Starts are -1,000,001 + 4k, so k = 250,000 gives -1. From -1 to 1999 in steps of 4 there are
    // 501.
    EXPECT_EQ(canvas.Ops().size(), 501);
    EXPECT_EQ(canvas.Ops().front().points[0].x(), -1); // its right column is 0: still visible
}

TEST(TExprEmpty, HoldsThePlaceOfALetter)
{
    FakeCanvas canvas;
    // An empty placeholder is zero wide but as tall as a letter cell, and it draws nothing.
    auto empty = OnCanvas(new TExprEmpty, canvas);
    EXPECT_EQ(empty->Width(), 0);
    EXPECT_EQ(empty->Height(), 16);
    empty->Draw(0, 0, ehLeft, evTop);
    EXPECT_TRUE(canvas.Ops().isEmpty());
}

} // namespace
