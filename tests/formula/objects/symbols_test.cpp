// Symbols and operator signs on the fake canvas, to the pixel. At 10 points the fake gives
// cell 16, ascent 13, descent 3, advance 6, RWX = RWY = 0.5797, WX = WY = 1.

#include "fakesetup.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprsign.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::OnCanvas;

namespace {

// Clears earlier operations first, so only what this one draw call produced is returned. The
// object is anchored at its top-left corner.
QStringList Drawn(TExprClass *o, FakeCanvas &canvas, int x = 0, int y = 0)
{
    canvas.ClearOps();
    o->Draw(x, y, ehLeft, evTop);
    return canvas.OpStrings();
}

// On the fake canvas a plain glyph's box is the 6-pixel advance wide and the 16-pixel cell high.
// For "f" the box grows to 10 (2 of overhang on each side), and the text shifts right by the left
// overhang, so drawing at 10 paints at 12.
TEST(TExprExtSymbol, GlyphWithBearingsAndPartialSuperscript)
{
    FakeCanvas canvas;
    auto alpha = OnCanvas(new TExprExtSymbol(945), canvas);
    EXPECT_EQ(alpha->Width(), 6);
    EXPECT_EQ(alpha->Height(), 16);
    EXPECT_EQ(alpha->PowerXPos(), 6);
    auto f = OnCanvas(new TExprExtSymbol(u'f'), canvas);
    EXPECT_EQ(f->Width(), 10);
    EXPECT_EQ(Drawn(f.get(), canvas, 10, 0), QStringList{"TextOut 12,0 \"f\""});
    auto partial = OnCanvas(new TExprExtSymbol(0x2202), canvas);
    EXPECT_EQ(partial->PowerXPos(), 6 + 1); // round(2 * 0.5797)
    // A code the font lacks: its box, no bearing correction.
    auto missing = OnCanvas(new TExprExtSymbol(0xDC00), canvas);
    EXPECT_EQ(missing->Width(), 6);
    EXPECT_EQ(Drawn(missing.get(), canvas).size(), 1);
}

// Holds the expected CapDY, CapDXLeft and CapDXRight for one code. PrintTo makes gtest show the
// name instead of the raw fields.
struct SymbolAccentCase {
    const char *name;
    char16_t code;
    int capDY;
    int left;
    int right;
    friend void PrintTo(const SymbolAccentCase &c, std::ostream *os) { *os << c.name; }
};

class SymbolAccents : public testing::TestWithParam<SymbolAccentCase> {};

TEST_P(SymbolAccents, ByCode)
{
    FakeCanvas canvas;
    auto s = OnCanvas(new TExprExtSymbol(GetParam().code), canvas);
    EXPECT_EQ(s->CapDY(), GetParam().capDY);
    EXPECT_EQ(s->CapDXLeft(), GetParam().left);
    EXPECT_EQ(s->CapDXRight(), GetParam().right);
}

// The name generator turns each name into the test name, so names must stay unique and use only
// letters, digits and underscores. Code 930 gets all zeros, as do final sigma and infinity.
INSTANTIATE_TEST_SUITE_P(
    Greek, SymbolAccents,
    testing::Values(SymbolAccentCase{"Alpha", 913, 2, 1, -1}, SymbolAccentCase{"Beta", 914, 2, 0, -1},
                    SymbolAccentCase{"Omega", 937, 2, 1, -1}, SymbolAccentCase{"gap_930", 930, 0, 0, 0},
                    SymbolAccentCase{"alpha", 945, 5, 0, 0}, SymbolAccentCase{"epsilon", 949, 5, 0, 1},
                    SymbolAccentCase{"theta", 952, 2, 1, 0}, SymbolAccentCase{"lambda", 955, 2, 0, 0},
                    SymbolAccentCase{"final_sigma", 962, 0, 0, 0}, SymbolAccentCase{"omega", 969, 5, 0, 0},
                    SymbolAccentCase{"infinity", 0x221E, 0, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// Regression: the "no ink" depth of signs, commas and the ellipsis was close enough to the int
// limit that an accent adding a coordinate to it overflowed.
TEST(NoInkDepth, RowsTakeTheSmallestAndSumsStayInRange)
{
    FakeCanvas canvas;
    auto *sign = new TExprSign(u'=');
    sign->SetNext(new TExprComma);
    // Neither the sign nor the comma has ink, so the chain keeps the no-ink depth.
    auto signsOnly = OnCanvas(new TExprChain(sign), canvas);
    EXPECT_EQ(signsOnly->CapDY(), metrics::kNoInkCapDY);

    auto ellipsis = OnCanvas(new TExprExtSymbol(metrics::kEllipsis), canvas);
    EXPECT_EQ(ellipsis->CapDY(), metrics::kNoInkCapDY - 1); // less about one RWY

    auto *dots = new TExprExtSymbol(metrics::kEllipsis);
    dots->SetNext(new TExprExtSymbol(913));
    // A row reports the smallest depth among its members, so the ellipsis's large value loses to
    // capital Alpha's 2.
    EXPECT_EQ(OnCanvas(new TExprChain(dots), canvas)->CapDY(), 2);

    // Adds two no-ink depths and a billion in long long, so the check itself cannot overflow; the
    // sum must still be below INT_MAX.
    const long long worst = 2LL * metrics::kNoInkCapDY + 1'000'000'000LL;
    EXPECT_LT(worst, (long long)INT_MAX);
}

TEST(TExprPlank, AccentsAsOnACapital)
{
    FakeCanvas canvas;
    auto h = OnCanvas(new TExprPlank, canvas);
    // Its CapDY of 2 and left shift of 1 match capital Alpha in the table above, but its right
    // shift is +1 instead of -1.
    EXPECT_EQ(h->Symbol, 0x0127);
    EXPECT_EQ(h->CapDY(), 2);
    EXPECT_EQ(h->CapDXLeft(), 1);
    EXPECT_EQ(h->CapDXRight(), 1);
}

TEST(TExprLambda, GlyphWithBar)
{
    FakeCanvas canvas;
    auto l = OnCanvas(new TExprLambda, canvas);
    // The glyph goes to the given corner, and the bar is a one-pixel-high rectangle from x 11 to
    // 15, 5 rows below the glyph's top.
    EXPECT_EQ(Drawn(l.get(), canvas, 10, 20),
              (QStringList{QString::fromUtf16(u"TextOut 10,20 \"λ\""), "Rectangle 11,25 15,26"}));
}

TEST(TExprNabla, TurnedDeltaInOwnColourAndStyle)
{
    FakeCanvas canvas;
    auto n = OnCanvas(new TExprNabla, canvas);
    n->SetColor(clRed);
    n->Font().SetStyle(fsBold);
    EXPECT_EQ(n->Width(), 6); // measures as Δ
    Drawn(n.get(), canvas, 10, 20);
    ASSERT_EQ(canvas.Ops().size(), 1);
    const FakeCanvas::Op &op = canvas.Ops()[0];
    // Escapement 1800 is 180 degrees in tenths of a degree, so the text origin moves to the
    // opposite corner: 10 plus 6 wide and 20 plus 16 high give 16,36.
    EXPECT_EQ(op.ToString(), QString::fromUtf16(u"TextOut 16,36 \"Δ\""));
    EXPECT_EQ(op.font.escapement, 1800);
    // A negative height gives the character height, here the 13-pixel ascent. The bold weight and
    // red colour come from the object's own settings.
    EXPECT_EQ(op.font.height, -13);
    EXPECT_EQ(op.font.weight, FW_BOLD);
    EXPECT_EQ(op.color, clRed);
    // The canvas has the object's own font again.
    EXPECT_EQ(canvas.SelectedFont(), n->Font().ToLogFont());
}

TEST(TExprComma, SplitsAndNeverLimitsAccents)
{
    FakeCanvas canvas;
    auto c = OnCanvas(new TExprComma, canvas);
    // A comma splits an argument and has type 3. It draws at the given point with no bearing
    // shift.
    EXPECT_TRUE(c->SplitsArgument());
    EXPECT_EQ(c->FTType(), 3);
    EXPECT_EQ(c->CapDY(), metrics::kNoInkCapDY);
    EXPECT_EQ(Drawn(c.get(), canvas), QStringList{"TextOut 0,0 \",\""});
}

struct SignFlagsCase {
    const char *name;
    char16_t code;
    bool splits;
    int ftType;
    friend void PrintTo(const SignFlagsCase &c, std::ostream *os) { *os << c.name; }
};

class SignFlags : public testing::TestWithParam<SignFlagsCase> {};

TEST_P(SignFlags, SplitsAndJoins)
{
    // Constructed without a canvas, because splitting and type do not depend on any metrics.
    TExprSign s(GetParam().code);
    EXPECT_EQ(s.SplitsArgument(), GetParam().splits);
    EXPECT_EQ(s.FTType(), GetParam().ftType);
}

// The hyphen u'-' is not the minus 0x2212. Only the minus and the two combined signs split with
// type 4, while plus splits with type 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, SignFlags,
    testing::Values(SignFlagsCase{"plus", u'+', true, 0}, SignFlagsCase{"minus", 0x2212, true, 4},
                    SignFlagsCase{"plus_minus", signPlusMinus, true, 4},
                    SignFlagsCase{"minus_plus", signMinusPlus, true, 4},
                    SignFlagsCase{"equals", u'=', false, 0}, SignFlagsCase{"hyphen", u'-', false, 0},
                    SignFlagsCase{"parallel", signParallel, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

struct SignDrawCase {
    const char *name;
    char16_t code;
    int points;
    int width;
    QStringList ops;
    friend void PrintTo(const SignDrawCase &c, std::ostream *os) { *os << c.name; }
};

class SignDrawing : public testing::TestWithParam<SignDrawCase> {};

TEST_P(SignDrawing, WidthAndStrokes)
{
    const SignDrawCase &c = GetParam();
    FakeCanvas canvas;
    // Built at the case's point size. Every sign, whatever its shape, reports the no-ink depth.
    auto s = OnCanvas(new TExprSign(c.code), canvas, c.points);
    EXPECT_EQ(s->Width(), c.width);
    EXPECT_EQ(s->CapDY(), metrics::kNoInkCapDY);
    EXPECT_EQ(Drawn(s.get(), canvas, 100, 50), c.ops);
}

// All signs are drawn at 100,50, and glyphs start 2 pixels in, at 102. Double angles repeat one
// glyph 4 pixels apart in a 14-wide box. The sim signs put "~" 4 rows below the angle. Plus-minus
// and minus-plus move "+" up or down one row and add a one-row bar. The parallel rules are 1 pixel
// wide at 10 points and 2 at 20, as WX doubles.
INSTANTIATE_TEST_SUITE_P(
    Signs, SignDrawing,
    testing::Values(
        SignDrawCase{"equals", u'=', 10, 10, {"TextOut 102,50 \"=\""}},
        SignDrawCase{"f_glyph_keeps_bearings", u'f', 10, 14, {"TextOut 104,50 \"f\""}},
        SignDrawCase{"much_less", signMuchLess, 10, 14, {"TextOut 102,50 \"<\"", "TextOut 106,50 \"<\""}},
        SignDrawCase{"much_greater", signMuchGreater, 10, 14, {"TextOut 102,50 \">\"", "TextOut 106,50 \">\""}},
        SignDrawCase{"less_sim", signLessSim, 10, 10, {"TextOut 102,50 \"<\"", "TextOut 102,54 \"~\""}},
        SignDrawCase{"greater_sim", signGreaterSim, 10, 10, {"TextOut 102,50 \">\"", "TextOut 102,54 \"~\""}},
        // "+" ink: 4 x 4 from x 1, top 8 above the base line; ascent 13.
        SignDrawCase{"plus_minus", signPlusMinus, 10, 10, {"TextOut 102,49 \"+\"", "Rectangle 103,59 107,60"}},
        SignDrawCase{"minus_plus", signMinusPlus, 10, 10, {"TextOut 102,51 \"+\"", "Rectangle 103,54 107,55"}},
        SignDrawCase{"sim_equal", signSimEqual, 10, 10, {"TextOut 102,47 \"~\"", "Rectangle 102,59 108,60"}},
        SignDrawCase{"parallel", signParallel, 10, 8, {"Rectangle 102,53 103,64", "Rectangle 105,53 106,64"}},
        SignDrawCase{"parallel_wide_rules", signParallel, 20, 16,
                     {"Rectangle 104,56 106,78", "Rectangle 110,56 112,78"}},
        // "_" is 6 wide, WX 1: widened to 7 so the stem is centred.
        SignDrawCase{"perpendicular", signPerpendicular, 10, 11,
                     {"Rectangle 102,63 109,64", "Rectangle 105,55 106,64"}},
        // At 20 points "_" is 13 wide and WX 2: widened to 14.
        SignDrawCase{"perpendicular_even_rule", signPerpendicular, 20, 22,
                     {"Rectangle 104,76 118,78", "Rectangle 110,61 112,78"}},
        SignDrawCase{"angle", signAngle, 10, 11,
                     {"Rectangle 102,63 109,64", "Polygon 102,63 105,55 105,55 102,63"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TExprSign, DoubleAnglesShareTheirWidth)
{
    FakeCanvas canvas;
    // Compares the two widths directly, so they must stay equal whatever their glyphs measure.
    EXPECT_EQ(OnCanvas(new TExprSign(signMuchLess), canvas)->Width(),
              OnCanvas(new TExprSign(signMuchGreater), canvas)->Width());
}

} // namespace
