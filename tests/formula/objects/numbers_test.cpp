// Numbers: the three formats, the mantissa and exponent texts, and how a number is measured and
// drawn, with "." and "," as the separator.

#include "fakesetup.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/numberformat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using qv::test::OnCanvas;

namespace {

// The decimal separator is set through a free function and outlives a test. It is put back to '.'
// before and after each test, so a test that switches to ',' cannot leak into the next one.
class WithSeparator : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char('.')); }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
};

struct NumberCase {
    const char *name;
    long double value;
    bool expForm;
    const char *mantissa;
    // An empty exponent means the number is shown without one.
    const char *exponent;
    friend void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }
};

class NumberTexts : public testing::TestWithParam<NumberCase> {};

// Sets '.' itself, because this parameterised fixture does not derive from WithSeparator.
TEST_P(NumberTexts, MantissaAndExponent)
{
    SetDecimalSeparator(QLatin1Char('.'));
    TExprNumber n(GetParam().value, GetParam().expForm);
    EXPECT_EQ(n.Mantissa(), QString(GetParam().mantissa));
    EXPECT_EQ(n.Exponent(), QString(GetParam().exponent));
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// In general form 1E20 and 0.00001 switch to an exponent while 0.0001 stays plain, and
// 1.23456789012345678E17 keeps 15 significant digits, rounded up in the last. In exponent form
// 1000 drops its zeros to mantissa 1 and zero still gets exponent 0, while infinities never get an
// exponent.
INSTANTIATE_TEST_SUITE_P(
    General, NumberTexts,
    testing::Values(NumberCase{"two_and_a_half", 2.5L, false, "2.5", ""},
                    NumberCase{"ten_to_twenty", 1E20L, false, "1", "20"},
                    NumberCase{"small_goes_scientific", 0.00001L, false, "1", "-5"},
                    NumberCase{"ten_thousandth_stays", 0.0001L, false, "0.0001", ""},
                    NumberCase{"exp_form", 1234.5L, true, "1.2345", "3"},
                    NumberCase{"exp_form_thousand", 1000, true, "1", "3"},
                    NumberCase{"exp_form_zero", 0, true, "0", "0"},
                    NumberCase{"exp_form_minus_one", -1, true, "-1", "0"},
                    NumberCase{"fifteen_digits", 123456789012345678.0L, false, "1.23456789012346", "17"},
                    NumberCase{"integer", 100, false, "100", ""},
                    NumberCase{"negative", -0.5L, false, "-0.5", ""},
                    NumberCase{"infinity", kInf, false, "INF", ""},
                    NumberCase{"minus_infinity", -kInf, true, "-INF", ""},
                    NumberCase{"not_a_number", std::numeric_limits<long double>::quiet_NaN(), false, "NAN", ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct ExpNumberCase {
    const char *name;
    long double value;
    const char *mantissa;
    const char *exponent;
    friend void PrintTo(const ExpNumberCase &c, std::ostream *os) { *os << c.name; }
};

class ExpNumberTexts : public testing::TestWithParam<ExpNumberCase> {};

TEST_P(ExpNumberTexts, WithDefaultPrecision)
{
    SetDecimalSeparator(QLatin1Char('.'));
    TExprExpNumber n(GetParam().value, 4, 4, 2);
    EXPECT_EQ(n.Mantissa(), QString(GetParam().mantissa));
    EXPECT_EQ(n.Exponent(), QString(GetParam().exponent));
}

// The mantissa keeps four significant digits: 3.14159 gives 3.142 and 123456 gives 1.235 with
// exponent 5, but 1234 fits and stays plain. 0.01 already takes an exponent and 0.0101 does not.
// 9999.7 rounds to 10000, one digit too many, so it becomes 1 with exponent 4.
INSTANTIATE_TEST_SUITE_P(
    Defaults, ExpNumberTexts,
    testing::Values(ExpNumberCase{"pi", 3.14159L, "3.142", ""},
                    ExpNumberCase{"small", 0.001234L, "1.234", "-3"},
                    ExpNumberCase{"half", 0.5L, "0.5", ""},
                    ExpNumberCase{"six_integer_digits", 123456, "1.235", "5"},
                    ExpNumberCase{"four_integer_digits", 1234, "1234", ""},
                    ExpNumberCase{"zero", 0, "0", ""},
                    ExpNumberCase{"at_the_limit_is_exponent", 0.01L, "1", "-2"},
                    ExpNumberCase{"just_above_the_limit", 0.0101L, "0.0101", ""},
                    ExpNumberCase{"rounds_up_to_more_digits", 9999.7L, "1", "4"},
                    ExpNumberCase{"infinity", kInf, "INF", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// FormatGeneral keeps 0.000999 plain but writes 0.0000999 as 9.99E-5, writes 1E15 with an exponent
// while 999999999999999 stays plain, and drops the sign of minus zero. FormatExponent pads the
// mantissa to the precision and the exponent to the given digit count, so 2 digits give E-03.
// FormatFixed switches to an exponent for 123456 (1.235E5), and a negative value that rounds to
// zero loses its sign.
TEST_F(WithSeparator, FormatsFollowTheClassLibrary)
{
    EXPECT_EQ(FormatGeneral(0.001L), "0.001");
    EXPECT_EQ(FormatGeneral(0.000999L), "0.000999");
    EXPECT_EQ(FormatGeneral(0.0000999L), "9.99E-5");
    EXPECT_EQ(FormatGeneral(1E15L), "1E15");
    EXPECT_EQ(FormatGeneral(999999999999999.0L), "999999999999999");
    EXPECT_EQ(FormatGeneral(0.5L, 1), "0.5");
    EXPECT_EQ(FormatGeneral(-0.0L), "0");
    EXPECT_EQ(FormatExponent(1234.5L, 14, 0), "1.2345000000000E+3");
    EXPECT_EQ(FormatExponent(0, 4, 1), "0.000E+0");
    EXPECT_EQ(FormatExponent(-0.00123L, 3, 2), "-1.23E-03");
    EXPECT_EQ(FormatFixed(3.14159L, 4, 4), "3.1420");
    EXPECT_EQ(FormatFixed(0.125L, 4, 2), "0.13");  // halves away from zero
    EXPECT_EQ(FormatFixed(-0.125L, 4, 2), "-0.13");
    EXPECT_EQ(FormatFixed(2.675L, 4, 2), "2.68");  // 18 digits first, then away from zero
    EXPECT_EQ(FormatFixed(0.006L, 4, 2), "0.01");
    EXPECT_EQ(FormatFixed(-0.001L, 4, 2), "0.00");
    EXPECT_EQ(FormatFixed(100, 4, 0), "100");
    EXPECT_EQ(FormatFixed(123456, 4, 4), "1.235E5");
}

// Under ',' both output and ParseFormattedNumber follow the separator: "1,5" parses to 1.5 and
// "1.5" is refused.
TEST_F(WithSeparator, CommaSeparator)
{
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(TExprNumber(2.5L, false).Mantissa(), "2,5");
    TExprNumber e(1234.5L, true);
    EXPECT_EQ(e.Mantissa(), "1,2345");
    EXPECT_EQ(e.Exponent(), "3");
    EXPECT_EQ(TExprExpNumber(3.14159L, 4, 4, 2).Mantissa(), "3,142");
    EXPECT_EQ(FormatExponent(0.001234L, 4, 1), "1,234E-3");
    long double v = 0;
    EXPECT_TRUE(ParseFormattedNumber("1,5", v));
    EXPECT_EQ(v, 1.5L);
    EXPECT_FALSE(ParseFormattedNumber("1.5", v));
}

TEST_F(WithSeparator, FactorFlagsBySign)
{
    // A negative number adds 4 to the flags of 2 that zero and positive numbers get.
    EXPECT_EQ(TExprNumber(-2, false).FTType(), 6);
    EXPECT_EQ(TExprNumber(2, false).FTType(), 2);
    EXPECT_EQ(TExprNumber(0, false).FTType(), 2);
}

// The measures are read before the snapshot. An equal value adds no flag to it, while 1E20 adds
// the width, height and accent-depth flags.
TEST_F(WithSeparator, SettingTheSameValueChangesNothing)
{
    FakeCanvas canvas;
    auto n = OnCanvas(new TExprNumber(2.5L, false), canvas);
    n->Width();
    n->Height();
    n->CapDY();
    n->MidLineUp();
    const auto before = n->ToChange;
    n->SetNumber(2.5L);
    EXPECT_EQ(n->ToChange, before);
    n->SetNumber(1E20L);
    EXPECT_EQ(n->ToChange, before | tcWidth | tcHeight | tcCapDY);
    EXPECT_EQ(n->Exponent(), "20");
}

TEST_F(WithSeparator, PlainNumberMeasuresAsItsText)
{
    FakeCanvas canvas;
    auto n = OnCanvas(new TExprNumber(2.5L, false), canvas);
    // On the fake canvas at height -13 each character is 6 wide, so the three characters of "2.5"
    // make 18, and the text is 16 high.
    EXPECT_EQ(n->Width(), 18);
    EXPECT_EQ(n->Height(), 16);
    EXPECT_EQ(n->MidLineUp(), 8);
    EXPECT_EQ(n->MidLineDn(), -7);
    EXPECT_EQ(n->CapDY(), 5); // round(8 * 0.5797)
    n->Draw(3, 4, ehLeft, evTop);
    EXPECT_EQ(canvas.OpStrings(), QStringList{"TextOut 3,4 \"2.5\""});
}

TEST_F(WithSeparator, ExponentIsRaisedInTheReducedFont)
{
    FakeCanvas canvas;
    auto n = OnCanvas(new TExprNumber(1234.5L, true), canvas);
    // "1.2345·10" is 9 characters of 6; the exponent "3" at height -9 is 4 wide.
    EXPECT_EQ(n->Width(), 58);
    EXPECT_EQ(n->Height(), 19);    // round(1.2 * 16)
    EXPECT_EQ(n->MidLineUp(), 11); // round(3.2) + 8
    EXPECT_EQ(n->MidLineDn(), -7);
    EXPECT_EQ(n->CapDY(), 2);      // round(3 * 0.5797)
    n->Draw(0, 0, ehLeft, evTop);
    ASSERT_EQ(canvas.Ops().size(), 2);
    EXPECT_EQ(canvas.Ops()[0].ToString(), QString::fromUtf16(u"TextOut 0,3 \"1.2345·10\""));
    EXPECT_EQ(canvas.Ops()[0].font.height, -13);
    EXPECT_EQ(canvas.Ops()[1].ToString(), "TextOut 54,0 \"3\"");
    EXPECT_EQ(canvas.Ops()[1].font.height, -9);

    canvas.ClearOps();
    auto thousand = OnCanvas(new TExprNumber(1000, true), canvas);
    thousand->Draw(0, 0, ehLeft, evTop);
    // For 1000 the mantissa 1 is left out: only "10" is drawn, 2 characters and so 12 wide, before
    // the exponent.
    EXPECT_EQ(canvas.OpStrings(), (QStringList{"TextOut 0,3 \"10\"", "TextOut 12,0 \"3\""}));
}

TEST_F(WithSeparator, NonFiniteNumbersMeasureAndDraw)
{
    FakeCanvas canvas;
    for (long double v : {kInf, -kInf, std::numeric_limits<long double>::quiet_NaN()}) {
        auto n = OnCanvas(new TExprExpNumber(v, 4, 4, 2), canvas);
        EXPECT_GT(n->Width(), 0);
        n->Draw(0, 0, ehLeft, evTop);
    }
    // Each non-finite value is drawn as a single text at the draw point, with no exponent part.
    EXPECT_EQ(canvas.OpStrings(), (QStringList{"TextOut 0,0 \"INF\"", "TextOut 0,0 \"-INF\"", "TextOut 0,0 \"NAN\""}));
}

TEST_F(WithSeparator, ExtremePrecisionArgumentsStayInRange)
{
    // Precision is taken as 2; every magnitude is at or below 10^-INT_MIN.
    EXPECT_EQ(TExprExpNumber(3.14159L, 0, -5, INT_MIN).Mantissa(), "3.1");
    // Huge arguments give 3.14159 with its own digits and no padding, and 1E-300 gives 0.
    EXPECT_EQ(TExprExpNumber(3.14159L, 100, 100, INT_MAX).Mantissa(), "3.14159");
    EXPECT_EQ(TExprExpNumber(1E-300L, 4, 4, INT_MAX).Mantissa(), "0");
}

} // namespace
