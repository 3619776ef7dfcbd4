// Folding of two- and three-character operators into the codes the grammar reads.

#include "formula/language/folding.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Codes below 32 written as {n}, so a row reads like the table it checks.
std::string Shown(const QString &folded)
{
    std::string s;
    for (const QChar c : folded) {
        if (c.unicode() < 32)
            s += '{' + std::to_string(c.unicode()) + '}';
        else
            s += QString(c).toStdString();
    }
    return s;
}

struct FoldCase {
    const char *name;
    const char *typed;
    const char *folded;
};

void PrintTo(const FoldCase &c, std::ostream *os)
{
    *os << c.name;
}

class Folding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Folding, GivesCodes)
{
    EXPECT_EQ(Shown(FoldOperators(QString::fromUtf8(GetParam().typed))), GetParam().folded);
}

const FoldCase kFoldCases[] = {
    // Every folded form.
    {"NotEqual", "a<>b", "a{1}b"},
    {"GreaterEqual", "a>=b", "a{2}b"},
    {"LessEqual", "a<=b", "a{3}b"},
    {"MuchGreater", "a>>b", "a{4}b"},
    {"MuchLess", "a<<b", "a{5}b"},
    {"Arrow", "x->0", "x{6}0"},
    {"Approx", "a~~b", "a{7}b"},
    {"PlusMinus", "a+-b", "a{8}b"},
    {"MinusPlus", "a-+b", "a{9}b"},
    {"Identical", "a==b", "a{10}b"},
    {"Divide", "a/+b", "a{11}b"},
    {"Times", "a*+b", "a{12}b"},
    {"Ellipsis", "a...b", "a{13}b"},
    {"GreaterSim", "a>~b", "a{14}b"},
    {"LessSim", "a<~b", "a{15}b"},
    {"InlineSlash", "a//b", "a{16}b"},
    {"ForcedRound", "f!(x)", "f{17}x)"},
    {"MiddleDot", "a*.b", "a{18}b"},
    {"Juxtapose", "a**b", "a{19}b"},
    {"SimEqual", "a=~b", "a{20}b"},
    {"ListJoiner", "a & b", "a&b"},
    // No longest match: the first form that matches wins, the rest is copied.
    {"MuchLessThenEqual", "a<<=b", "a{5}=b"},
    {"LessEqualThenGreater", "a<=>b", "a{3}>b"},
    {"ArrowThenGreater", "a->>b", "a{6}>b"},
    {"PlusMinusThenPlus", "+-+", "{8}+"},
    {"TwoStarsThenStar", "a***b", "a{19}*b"},
    {"TwoStarsThenDot", "a**.b", "a{19}.b"},
    {"FourDots", "....", "{13}."},
    {"SixDots", "......", "{13}{13}"},
    {"SlashSlashPlus", "a//+b", "a{16}+b"},
    {"BlankBeforeJoiner", "a  & b", "a &b"},
    {"JoinerWithoutBlanks", "a&b", "a&b"},
    {"JoinerBlankOnOneSide", "a &b", "a &b"},
    // Forms at the end of the text; a three-character form only within it.
    {"Empty", "", ""},
    {"OneCharacter", "<", "<"},
    {"PairAtEnd", "a<>", "a{1}"},
    {"HalfPairAtEnd", "a<", "a<"},
    {"ForcedRoundAtEnd", "x!(", "x{17}"},
    {"TwoDotsAtEnd", "a..", "a.."},
    {"JoinerWithoutTrailingBlank", "a &", "a &"},
    {"JoinerAtEnd", "a & ", "a&"},
    // Texts are folded too, and code characters typed directly stay as they are.
    {"InsideString", "String(a<=b)", "String(a{3}b)"},
    {"InsideQuotes", "String(\"->\")", "String(\"{6}\")"},
    {"TypedCode", "a\x03" "b", "a{3}b"},
    {"CyrillicUntouched", "абв<>где", "абв{1}где"},
};

INSTANTIATE_TEST_SUITE_P(Forms, Folding, ::testing::ValuesIn(kFoldCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Unfolding, GivesTypedFormOfEachCode)
{
    for (char16_t code = 1; code <= fold::lastCode; ++code) {
        const QString typed = UnfoldedForm(code);
        ASSERT_FALSE(typed.isEmpty()) << int(code);
        EXPECT_EQ(FoldOperators(typed), QString(QChar(code)));
    }
    EXPECT_TRUE(UnfoldedForm(u'&').isEmpty());
    EXPECT_TRUE(UnfoldedForm(u'a').isEmpty());
}

} // namespace
