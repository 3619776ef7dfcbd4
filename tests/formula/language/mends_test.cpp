// Faults the parser mends: each test is named after the fault it pins.

#include "formularender.h"
#include "parsetools.h"

#include "tests/support/fakecanvas.h"

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

// The texts a formula was drawn with, in drawing order.
QStringList DrawnTexts(const QString &formula)
{
    FakeCanvas canvas;
    RenderFormula(formula, canvas, 12);
    QStringList texts;
    for (const FakeCanvas::Op &op : canvas.Ops()) {
        if (op.kind == FakeCanvas::OpKind::Text)
            texts << op.text;
    }
    return texts;
}

class Mend : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Mend, BuildsTreeOrFails)
{
    ExpectParses(GetParam());
}

// A fraction part whose flags report a removable round pair only loses brackets when it is a
// bracket object: an index or accent over a bracketed group keeps the group's brackets, and no
// bracket fields are written into it.
const ParseCase kFractionParts[] = {
    {"PowerOverDenominator", "(a+b)^2/c",
     "Ratio(Index(Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\"))(Var \"c\")"},
    {"DenominatorPower", "c/(a+b)^2",
     "Ratio(Var \"c\")(Index(Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\"))"},
    {"AccentOverBracketsOverDenominator", "Line((a+b))/c",
     "Ratio(Cap[line](Argument[()](Var \"a\", Sign \"+\", Var \"b\")))(Var \"c\")"},
    {"PlainGroupStillLosesBrackets", "(a+b)/(c+d)",
     "Ratio(Argument(Var \"a\", Sign \"+\", Var \"b\"))(Argument(Var \"c\", Sign \"+\", Var \"d\"))"},
};
INSTANTIATE_TEST_SUITE_P(RemoveBracketsOnlyOnBracketObjects, Mend, ::testing::ValuesIn(kFractionParts), CaseName);

// A script, an accent or a script base that would hold a row of several objects gets one object
// that shows them all.
const ParseCase kScriptRows[] = {
    {"SignedExponent", "x^-2", "Index(Var \"x\")^(Chain(Sign \"−\", Number \"2\"))"},
    {"SignedSubscript", "x_-1", "Index(Var \"x\")_(Chain(Sign \"−\", Number \"1\"))"},
    {"ExponentRow", "x^Diff(y)", "Index(Var \"x\")^(Chain(Space 4, Var \"d\", Var \"y\"))"},
    {"FactorialBase", "n!^2", "Index(Bracketed[()](Var \"n\", Simple \"!\"))^(Number \"2\")"},
    {"FactBase", "Fact(n)^2", "Index(Bracketed[()](Var \"n\", Simple \"!\"))^(Number \"2\")"},
    {"PrimeOfFactorial", "n!`", "Index(Bracketed[()](Var \"n\", Simple \"!\"))^(Strokes 1)"},
    {"ArrowOverSignedFactor", "_+x", "Cap[vector](Chain(Sign \"+\", Var \"x\"))"},
    {"ArrowOverMinus", "_-x", "Cap[vector](Chain(Sign \"−\", Var \"x\"))"},
    {"BracketedGroupKeepsFactorial", "(a+b)!^2",
     "Index(Bracketed[()](Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"), Simple \"!\"))^(Number \"2\")"},
};
INSTANTIATE_TEST_SUITE_P(ScriptRowsAreWrapped, Mend, ::testing::ValuesIn(kScriptRows), CaseName);

TEST(ScriptRowsAreWrapped, EveryObjectIsDrawn)
{
    EXPECT_TRUE(DrawnTexts(QStringLiteral("x^-2")).contains(QStringLiteral("2")));
    EXPECT_TRUE(DrawnTexts(QStringLiteral("x_-1")).contains(QStringLiteral("1")));
    EXPECT_TRUE(DrawnTexts(QStringLiteral("n!^2")).contains(QStringLiteral("!")));
    EXPECT_TRUE(DrawnTexts(QStringLiteral("_+x")).contains(QStringLiteral("x")));
    EXPECT_TRUE(DrawnTexts(QStringLiteral("(a+b)!^2")).contains(QStringLiteral("!")));
}

// A "(...)" group of one object keeps its round brackets before a script or a prime where
// dropping them would change what the formula says; an atom or a subscripted atom still loses
// them.
const ParseCase kMeaningfulBrackets[] = {
    {"PowerOfPower", "(x^2)^3",
     "Index(Bracketed[()](Index(Var \"x\")^(Number \"2\")))^(Number \"3\")"},
    {"PowerOfFraction", "((a+b)/c)^2",
     "Index(Bracketed[()](Ratio(Argument(Var \"a\", Sign \"+\", Var \"b\"))(Var \"c\")))^(Number \"2\")"},
    {"PowerOfSum", "(Summa(a_i,i=1,n))^2",
     "Index(Bracketed[()](Summa(Index(Var \"a\")_(Var \"i\"))_(Chain(Var \"i\", Sign \"=\", Number \"1\"))^(Var \"n\")))^(Number \"2\")"},
    {"PowerOfRoot", "(Sqrt(x))^2",
     "Index(Bracketed[()](Root(Var \"x\")))^(Number \"2\")"},
    {"PowerOfLimit", "(Lim(x->0,f(x)))^2",
     "Index(Bracketed[()](CommonFunc(Lim(Chain(Var \"x\", Sign \"→\", Number \"0\")))(Func(Var \"f\")(Argument[()](Var \"x\")))))^(Number \"2\")"},
    {"PowerOfAccent", "(Tilde(x))^2",
     "Index(Bracketed[()](Cap[tilde](Var \"x\")))^(Number \"2\")"},
    {"PowerOfPrime", "(x`)^2",
     "Index(Bracketed[()](Index(Var \"x\")^(Strokes 1)))^(Number \"2\")"},
    {"PrimeOfPower", "(x^2)`",
     "Index(Bracketed[()](Index(Var \"x\")^(Number \"2\")))^(Strokes 1)"},
    {"SubscriptOfPower", "(x^2)_1",
     "Index(Bracketed[()](Index(Var \"x\")^(Number \"2\")))_(Number \"1\")"},
    {"SubscriptOfSubscript", "(x_1)_2",
     "Index(Bracketed[()](Index(Var \"x\")_(Number \"1\")))_(Number \"2\")"},
    {"GroupWithoutScript", "(x^2)+1",
     "Chain(Index(Var \"x\")^(Number \"2\"), Sign \"+\", Number \"1\")"},
    {"Atom", "(x)^2",
     "Index(Var \"x\")^(Number \"2\")"},
    {"SubscriptedAtom", "(x_1)^2",
     "Index(Var \"x\")_(Number \"1\")^(Number \"2\")"},
    {"Number", "(2)^2",
     "Index(Number \"2\")^(Number \"2\")"},
    {"Greek", "(alpha)^2",
     "Index(Sym \"α\")^(Number \"2\")"},
    {"FunctionApplication", "(f(x))^2",
     "Func(Index(Var \"f\")^(Number \"2\"))(Argument[()](Var \"x\"))"},
};
INSTANTIATE_TEST_SUITE_P(MeaningfulBracketsStay, Mend, ::testing::ValuesIn(kMeaningfulBrackets), CaseName);

const char *const kTooDeep = "Слишком глубокая вложенность в позиции ";

QByteArray Repeat(const char *s, int n)
{
    return QByteArray(s).repeated(n);
}

// Nesting is bounded: the deepest formulas still parse, measure and draw; one level more is a
// syntax error at the position where it starts.
struct DepthCase {
    const char *name;
    QByteArray deepest;
    QByteArray tooDeep;
    int position;
};

void PrintTo(const DepthCase &c, std::ostream *os)
{
    *os << c.name;
}

class NestingIsBounded : public ::testing::TestWithParam<DepthCase> {};

TEST_P(NestingIsBounded, DeepestDrawsAndDeeperFails)
{
    const DepthCase &c = GetParam();
    FakeCanvas canvas;
    const RenderedSize size = RenderFormula(QString::fromUtf8(c.deepest), canvas, 10);
    EXPECT_GT(size.width, 0);
    const Parsed p = Parse(QString::fromUtf8(c.tooDeep));
    EXPECT_EQ(p.message.toStdString(), kTooDeep + std::to_string(c.position));
}

const DepthCase kDepths[] = {
    {"RoundBrackets", Repeat("(", 63) + "x" + Repeat(")", 63), Repeat("(", 64) + "x" + Repeat(")", 64), 65},
    {"SquareBrackets", Repeat("[", 63) + "x" + Repeat("]", 63), Repeat("[", 64) + "x" + Repeat("]", 64), 65},
    {"PrefixSigns", Repeat("-", 63) + "x", Repeat("-", 64) + "x", 65},
    {"VectorArrows", Repeat("_", 63) + "x", Repeat("_", 64) + "x", 65},
    {"Subscripts", "x" + Repeat("_1", 62), "x" + Repeat("_1", 63), 127},
    {"SubscriptsAndFactorials", "x" + Repeat("_1!", 62), "x" + Repeat("_1!", 63), 189},
    {"Powers", "x" + Repeat("^2", 31), "x" + Repeat("^2", 32), 65},
    {"Roots", Repeat("Sqrt(", 63) + "x" + Repeat(")", 63), Repeat("Sqrt(", 64) + "x" + Repeat(")", 64), 321},
};
INSTANTIATE_TEST_SUITE_P(Kinds, NestingIsBounded, ::testing::ValuesIn(kDepths),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FormulaSizeIsBounded, LongestTextParsesLongerFails)
{
    const QString longest = QString::fromLatin1(Repeat("a+", 2047) + "aa");
    EXPECT_TRUE(Parse(longest).message.isEmpty());
    EXPECT_EQ(Parse(longest + u'a').message.toStdString(), "Слишком длинная формула в позиции 4097");
    // Folded operators count once: the limit is on the folded text.
    EXPECT_TRUE(Parse(QString::fromLatin1("x" + Repeat("<=x", 2047) + "x")).message.isEmpty());
    EXPECT_EQ(Parse(QString(20000, u'x')).message.toStdString(), "Слишком длинная формула в позиции 4097");
}

TEST(FormulaSizeIsBounded, ArgumentsReadTwiceCannotMultiplyWithoutEnd)
{
    QString nested = QStringLiteral("x");
    for (int i = 0; i < 20; ++i)
        nested = QStringLiteral("DiffR(x,%1)").arg(nested);
    EXPECT_TRUE(Parse(nested).message.startsWith(QStringLiteral("Слишком сложная формула в позиции ")));
    QString shallow = QStringLiteral("x");
    for (int i = 0; i < 8; ++i)
        shallow = QStringLiteral("DiffR(x,%1)").arg(shallow);
    EXPECT_TRUE(Parse(shallow).message.isEmpty());
}

// Counts typed in the text are held to what a formula can show when the objects are built.
const ParseCase kCounts[] = {
    {"Strokes", "Strokes(f,1000)", "Index(Var \"f\")^(Strokes 100)"},
    {"GraveRun", "x```````````````````````````````````````````````````````````````````````````````"
                 "`````````````````````````````````````````",
     "Index(Var \"x\")^(Strokes 100)"},
    {"Points", "Points(x,99999)", "Cap[points 100](Var \"x\")"},
    {"NegativePoints", "Points(x,-99999)", "Cap[points -100](Var \"x\")"},
    {"Space", "Space(99999)", "Space 1000"},
    {"NegativeSpace", "Space(-2147483648)", "Space -1000"},
    {"Comma", "Comma(99999)", "Chain(Comma, Space 1000)"},
    {"MatrixSides", "Matrix(99999,99999,a)", "Matrix[100x100](Var \"a\")"},
    {"IntegralSigns", "IntM(99999,f)", "Integral[100](Var \"f\")"},
};
INSTANTIATE_TEST_SUITE_P(CountsAreClamped, Mend, ::testing::ValuesIn(kCounts), CaseName);

TEST(CountsAreClamped, HugeCountsDrawPromptly)
{
    for (const char *text : {"Strokes(f,2147483647)", "Points(x,2147483647)", "Space(2147483647)*x",
                             "Matrix(2147483647,2147483647,a,b)", "IntM(2147483647,f)"}) {
        FakeCanvas canvas;
        const RenderedSize size = RenderFormula(QString::fromLatin1(text), canvas, 10);
        EXPECT_LT(size.width, 100000) << text;
    }
}

// A number no 80-bit real holds fails the parse instead of showing "INF".
const ParseCase kNonFinite[] = {
    {"Literal", "1e5000", "", "Слишком большое число в позиции ", 1},
    {"ExponentForm", "#1e5000", "", "Слишком большое число в позиции ", 2},
    {"LiteralInSum", "a+1e5000", "", "Слишком большое число в позиции ", 3},
    {"FoldedProduct", "2*1e4000*1e4000", "", "Слишком большое число в позиции ", 10},
    {"FoldedDenominator", "x/1e4000/1e4000", "", "Слишком большое число в позиции ", 10},
    {"NumKeyword", "Num(-1e5000)", "", "Слишком большое число в позиции ", 5},
    {"LargestFinite", "1e4932", "Number \"1E4932\""},
};
INSTANTIATE_TEST_SUITE_P(NonFiniteNumbersFail, Mend, ::testing::ValuesIn(kNonFinite), CaseName);

// Texts may be empty: the objects built for them measure and draw safely.
TEST(EmptyTexts, MeasureAndDraw)
{
    for (const char *text : {"String()", "String(\"\")", "Angle()", "Angle(\"\")", "Line(String())",
                             "Points(String(),3)", "String()^2", "Fact(String())"}) {
        FakeCanvas canvas;
        const RenderedSize size = RenderFormula(QString::fromLatin1(text), canvas, 10);
        EXPECT_GE(size.width, 0) << text;
        EXPECT_GT(size.height, 0) << text;
    }
}

} // namespace
