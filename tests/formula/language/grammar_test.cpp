// The expression grammar: products, sums, relations, lists, factors, postfix symbols, names and
// their errors, each row a formula text and the tree it gives or the error it raises.

#include "parsetools.h"

#include "formula/language/incorrectexpr.h"

using namespace qv;
using namespace qv::test;

namespace {

class Grammar : public ::testing::TestWithParam<ParseCase> {};

// Each row of the tables below runs through ExpectParses as its own test, named by CaseName.
TEST_P(Grammar, BuildsTreeOrFails)
{
    ExpectParses(GetParam());
}

// Error rows give the start of the message and a position. Positions count from 1 in the text
// after operator folding, so "a<<=b" folds to "a{5}=b" and the stray "=" is at 3, not 4.
const char *const kBad = "Недопустимый символ в позиции ";
const char *const kRound = "Ожидается \")\" в позиции ";

// Numbers in a product gather at the front and multiply, so 2*x*3 gives 6 then x. A signed factor
// brings its sign to the front, and letters simply juxtapose. The middle dot *. neither reorders
// nor folds. After a slash, a star's factor joins the numerator and a further slash's factor joins
// the denominator. Round brackets around a whole fraction part are dropped, but two bracketed
// factors side by side keep theirs.
const ParseCase kProducts[] = {
    {"NumbersMeetAtFront", "2*x*3", "Chain(Number \"6\", Var \"x\")"},
    {"NumberMovesToFront", "x*2", "Chain(Number \"2\", Var \"x\")"},
    {"TwoNumbersFold", "2*3", "Number \"6\""},
    {"LettersJuxtapose", "a*b", "Chain(Var \"a\", Var \"b\")"},
    {"SignedFactorMovesToFront", "a*-b", "Chain(Sign \"−\", Var \"b\", Var \"a\")"},
    {"SignedNumberFolds", "2*-3", "Chain(Sign \"−\", Number \"6\")"},
    {"FunctionsWithoutBracketsGetDot", "sin(x)*cos(x)",
     "Chain(Func(FuncName \"sin\")(Argument(Var \"x\")), Sign \"·\", Func(FuncName \"cos\")(Argument(Var \"x\")))"},
    {"MiddleDotNeverReorders", "5*.x", "Chain(Number \"5\", Sign \"·\", Var \"x\")"},
    {"MiddleDotNeverFolds", "2*.a*.3", "Chain(Number \"2\", Sign \"·\", Var \"a\", Sign \"·\", Number \"3\")"},
    {"TimesSign", "2*+a*+3", "Chain(Number \"2\", Sign \"×\", Var \"a\", Sign \"×\", Number \"3\")"},
    {"InlineSlash", "a//b", "Chain(Var \"a\", Sign \"/\", Var \"b\")"},
    {"DivideSign", "a/+b", "Chain(Var \"a\", Sign \"÷\", Var \"b\")"},
    {"StarAfterSlashGoesUp", "a/b*c", "Ratio(Chain(Var \"a\", Var \"c\"))(Var \"b\")"},
    {"SlashesShareDenominator", "a/b/c", "Ratio(Var \"a\")(Chain(Var \"b\", Var \"c\"))"},
    {"NumbersFoldInDenominator", "x/2/3", "Ratio(Var \"x\")(Number \"6\")"},
    {"PlainJuxtaposition", "a**b", "Chain(Var \"a\", Var \"b\")"},
    {"BracketsOfFractionPartsGo", "(a+b)/c", "Ratio(Argument(Var \"a\", Sign \"+\", Var \"b\"))(Var \"c\")"},
    {"BracketsOfDenominatorGo", "c/(a+b)", "Ratio(Var \"c\")(Argument(Var \"a\", Sign \"+\", Var \"b\"))"},
    {"SignedNumerator", "-a/b", "Ratio(Chain(Sign \"−\", Var \"a\"))(Var \"b\")"},
    {"BracketsJuxtapose", "(a+b)*(c+d)",
     "Chain(Argument[()](Var \"a\", Sign \"+\", Var \"b\"), Argument[()](Var \"c\", Sign \"+\", Var \"d\"))"},
};

// Repeated signs are kept one by one, and relations of any kind stay in one flat chain read left
// to right. Signs shown as #n are listed by code in the dump. "a+_+x" puts the arrow over the
// signed term "+x" and brackets it. A code character typed directly acts like the operator that
// folds to it.
const ParseCase kSumsAndRelations[] = {
    {"PlusPlus", "a++b", "Chain(Var \"a\", Sign \"+\", Sign \"+\", Var \"b\")"},
    {"MinusMinus", "a--b", "Chain(Var \"a\", Sign \"−\", Sign \"−\", Var \"b\")"},
    {"ArrowOverSignedTermBracketed", "a+_+x",
     "Chain(Var \"a\", Sign \"+\", Bracketed[()](Cap[vector](Chain(Sign \"+\", Var \"x\"))))"},
    {"PlusMinusOperator", "a+-b", "Chain(Var \"a\", Sign #5, Var \"b\")"},
    {"MinusPlusOperator", "a-+b", "Chain(Var \"a\", Sign #6, Var \"b\")"},
    {"PlusMinusPrefix", "+-a", "Chain(Sign #5, Var \"a\")"},
    {"MinusTakesOneFactorWithScripts", "-x^2", "Chain(Sign \"−\", Index(Var \"x\")^(Number \"2\"))"},
    {"Arrow", "x->0", "Chain(Var \"x\", Sign \"→\", Number \"0\")"},
    {"NotEqual", "a<>b", "Chain(Var \"a\", Sign \"≠\", Var \"b\")"},
    {"RelationsAssociateLeft", "a>=b==c", "Chain(Var \"a\", Sign \"≥\", Var \"b\", Sign \"≡\", Var \"c\")"},
    {"Approx", "a~~b", "Chain(Var \"a\", Sign \"≈\", Var \"b\")"},
    {"SimEqual", "a=~b", "Chain(Var \"a\", Sign #7, Var \"b\")"},
    {"Sims", "a>~b<~c", "Chain(Var \"a\", Sign #4, Var \"b\", Sign #3, Var \"c\")"},
    {"MuchGreater", "a>>b", "Chain(Var \"a\", Sign #2, Var \"b\")"},
    {"MuchLess", "a<<b", "Chain(Var \"a\", Sign #1, Var \"b\")"},
    {"PlainRelations", "a<b=c>d~e",
     "Chain(Var \"a\", Sign \"<\", Var \"b\", Sign \"=\", Var \"c\", Sign \">\", Var \"d\", Sign \"~\", Var \"e\")"},
    {"TypedCodeCharacter", "a\x03" "b", "Chain(Var \"a\", Sign \"≤\", Var \"b\")"},
};

// A comma is followed by Space 7 in the tree. A blank ends the formula without an error, so "a ,b"
// gives only a. Commas are accepted inside square, curly, bar and forced round brackets. Plain
// round brackets expect ")" where the comma stands, at position 3.
const ParseCase kLists[] = {
    {"CommaAndSpace", "a, b", "Chain(Var \"a\", Comma, Space 7, Var \"b\")"},
    {"BlankBeforeCommaEnds", "a ,b", "Var \"a\""},
    {"JoinerWithBlanks", "a & b", "Chain(Var \"a\", Var \"b\")"},
    {"Joiner", "a&b", "Chain(Var \"a\", Var \"b\")"},
    {"CommasInSquareBrackets", "[a,b]", "Bracketed[[]](Var \"a\", Comma, Space 7, Var \"b\")"},
    {"CommasInCurlyBrackets", "{a, b}", "Bracketed[{}](Var \"a\", Comma, Space 7, Var \"b\")"},
    {"CommasInBars", "|a,b|", "Bracketed[||](Var \"a\", Comma, Space 7, Var \"b\")"},
    {"CommasInForcedRound", "!(a,b)", "Round[()](Var \"a\", Comma, Space 7, Var \"b\")"},
    {"NoCommaInRoundBrackets", "(a,b)", "", kRound, 3},
};

// Brackets around one object vanish unless they are forced with "!(". A group of several objects
// before a power is shown in round brackets whatever it was typed in, while one object keeps its
// bars. Number reading stops quietly at the first character it cannot take: "2.e3" and "2.*x" give
// 2, "0.5e" gives 0.5, and the rest is dropped without an error, as in "2x". 1e-5000 reads as 0.
const ParseCase kFactors[] = {
    {"SingleObjectBracketsVanish", "(x)^2", "Index(Var \"x\")^(Number \"2\")"},
    {"ForcedBracketsStay", "!(x)^2", "Index(Round[()](Var \"x\"))^(Number \"2\")"},
    {"RoundGroupBeforePower", "(a+b)^2", "Index(Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\")"},
    {"SquareGroupBecomesRound", "[a+b]^2", "Index(Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\")"},
    {"BarGroupBecomesRound", "|a+b|^2", "Index(Bracketed[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\")"},
    {"OneObjectKeepsItsBars", "|x|^2", "Index(Bracketed[||](Var \"x\"))^(Number \"2\")"},
    {"Bars", "|x|", "Bracketed[||](Var \"x\")"},
    {"Ellipsis", "...", "Sym \"…\""},
    {"VectorArrow", "_v", "Cap[vector](Var \"v\")"},
    {"ExponentForm", "#12", "Number \"1.2E1\""},
    {"DecimalNumber", "2.5*x", "Chain(Number \"2.5\", Var \"x\")"},
    {"NumberWithExponent", "1.5e3", "Number \"1500\""},
    {"ExponentLetterWithoutDigits", "0.5e", "Number \"0.5\""},
    {"PointWithoutDigits", "1.x", "Number \"1\""},
    {"PointBeforeExponentEndsNumber", "2.e3", "Number \"2\""},
    {"PointBeforeOperatorEndsNumber", "2.*x", "Number \"2\""},
    {"TinyNumberIsZero", "1e-5000", "Number \"0\""},
    {"BlankEndsFormula", "a +b", "Var \"a\""},
    {"JuxtapositionNeedsOperator", "2x", "Number \"2\""},
    {"ForcedCallAfterNumberEnds", "2!(x)", "Number \"2\""},
    {"EllipsisAfterFactorEnds", "a...b", "Var \"a\""},
};

// Powers nest to the right, a subscript and a power on one base share one Index, and a second
// subscript wraps the first. Round brackets of a script are dropped, but square ones stay. Inside
// a bracketed subscript "^" is not taken, so ")" is expected at position 5. Scripts after a call
// go on the function's name, and "!" is a factorial unless "(" follows it.
const ParseCase kPostfix[] = {
    {"PowerOfPower", "x^2^3", "Index(Var \"x\")^(Index(Number \"2\")^(Number \"3\"))"},
    {"BothScriptsOneIndex", "x_i^2", "Index(Var \"x\")_(Var \"i\")^(Number \"2\")"},
    {"SecondSubscriptNests", "x_i_j", "Index(Index(Var \"x\")_(Var \"i\"))_(Var \"j\")"},
    {"BracketsOfScriptGo", "x^(a+b)", "Index(Var \"x\")^(Argument(Var \"a\", Sign \"+\", Var \"b\"))"},
    {"SquareBracketsOfScriptStay", "x^[a+b]", "Index(Var \"x\")^(Bracketed[[]](Var \"a\", Sign \"+\", Var \"b\"))"},
    {"NoPostfixInsideSubscript", "x_(a^2)", "", kRound, 5},
    {"PowerOnFunctionName", "f(x)^2", "Func(Index(Var \"f\")^(Number \"2\"))(Argument[()](Var \"x\"))"},
    {"PrimeOnFunctionName", "f(x)`", "Func(Index(Var \"f\")^(Strokes 1))(Argument[()](Var \"x\"))"},
    {"SubscriptOnFunctionName", "f(x)_1", "Func(Index(Var \"f\")_(Number \"1\"))(Argument[()](Var \"x\"))"},
    {"TwoPrimes", "x``", "Index(Var \"x\")^(Strokes 2)"},
    {"Factorial", "n!", "Chain(Var \"n\", Simple \"!\")"},
    {"ForcedCallNotFactorial", "n!(k)", "Func(Var \"n\")(Argument[()](Var \"k\"))"},
};

// Trailing digits of a name become its subscript, while digits followed by letters stay part of
// the name. Greek names match in any letter case, Cyrillic words become Simple objects, and
// several words name special objects. "Const" carries Space 3 after it, even when it is indexed.
const ParseCase kNames[] = {
    {"AutomaticIndex", "x12", "Index(Var \"x\")_(Number \"12\")"},
    {"SmallGreek", "alpha", "Sym \"α\""},
    {"CapitalGreek", "Alpha", "Sym \"Α\""},
    {"UpperCaseGreek", "ALPHA", "Sym \"Α\""},
    {"GreekWithIndex", "alpha2", "Index(Sym \"α\")_(Number \"2\")"},
    {"SmallSigma", "sigma", "Sym \"σ\""},
    {"CapitalSigma", "Sigma", "Sym \"Σ\""},
    {"Omega", "omega", "Sym \"ω\""},
    {"CyrillicName", "абв", "Simple \"абв\""},
    {"CyrillicLastLetter", "время", "Simple \"время\""},
    {"CyrillicYo", "Ёжик_ё", "Index(Simple \"Ёжик\")_(Simple \"ё\")"},
    {"CyrillicRelation", "скорость=путь/время",
     "Chain(Simple \"скорость\", Sign \"=\", Ratio(Simple \"путь\")(Simple \"время\"))"},
    {"DigitsInsideName", "x1y", "Var \"x1y\""},
    {"LongVariable", "Abc", "Var \"Abc\""},
    {"BarredLambda", "plambda", "Lambda"},
    {"Nabla", "nabla", "Nabla"},
    {"Infinity", "Inf", "Sym \"∞\""},
    {"Plank", "Plank", "Plank"},
    {"Nil", "Nil", "Class"},
    {"CommaWord", "Comma", "Comma"},
    {"ConstWithSpace", "Const", "Chain(Simple \"Const\", Space 3)"},
    {"Asterix", "Asterix", "Asterix"},
    {"MinusWord", "minus", "Sym \"−\""},
    {"Parallel", "parallel", "Sign #10"},
    {"Perpendicular", "perpendicular", "Sign #11"},
    {"AngleWord", "Angle", "Sign #12"},
    {"EmptyWord", "Empty", "Empty"},
    {"IndexedConstKeepsSpace", "Const1", "Chain(Index(Simple \"Const\")_(Number \"1\"), Space 3)"},
};

// The empty text, or an operator with nothing after it, fails at the position just past the end.
// Each 1e4000 alone is accepted, so the error at 8, where the second factor starts, comes from
// folding the two into one product. The control character \x15 fails where it stands, at position
// 3.
const ParseCase kErrors[] = {
    {"EmptyText", "", "", kBad, 1},
    {"LeadingBlank", " a", "", kBad, 1},
    {"OperatorAfterFoldedOne", "a<<=b", "", kBad, 3},
    {"FoldedOperatorCountsOnce", "a<=(b", "", kRound, 5},
    {"OperatorAtEnd", "a+", "", kBad, 3},
    {"ClosingBracketFirst", ")", "", kBad, 1},
    {"HashWithoutDigit", "#x", "", "Ожидается цифра в позиции ", 2},
    {"UnclosedSquare", "[a", "", "Ожидается \"]\" в позиции ", 3},
    {"UnclosedCurly", "{a", "", "Ожидается \"}\" в позиции ", 3},
    {"UnclosedBar", "|a", "", "Ожидается \"|\" в позиции ", 3},
    {"UnclosedRound", "(a", "", kRound, 3},
    {"UnclosedForcedRound", "!(a", "", kRound, 3},
    {"UnclosedCall", "f(x", "", kRound, 4},
    {"NumberTooLarge", "1e5000", "", "Слишком большое число в позиции ", 1},
    {"ProductTooLarge", "1e4000*1e4000", "", "Слишком большое число в позиции ", 8},
    {"ControlCharacter", "a*\x15", "", kBad, 3},
};

// Each table becomes its own suite, so a failure is reported as the suite name followed by the row
// name.
INSTANTIATE_TEST_SUITE_P(Products, Grammar, ::testing::ValuesIn(kProducts), CaseName);
INSTANTIATE_TEST_SUITE_P(SumsAndRelations, Grammar, ::testing::ValuesIn(kSumsAndRelations), CaseName);
INSTANTIATE_TEST_SUITE_P(Lists, Grammar, ::testing::ValuesIn(kLists), CaseName);
INSTANTIATE_TEST_SUITE_P(Factors, Grammar, ::testing::ValuesIn(kFactors), CaseName);
INSTANTIATE_TEST_SUITE_P(Postfix, Grammar, ::testing::ValuesIn(kPostfix), CaseName);
INSTANTIATE_TEST_SUITE_P(Names, Grammar, ::testing::ValuesIn(kNames), CaseName);
INSTANTIATE_TEST_SUITE_P(Errors, Grammar, ::testing::ValuesIn(kErrors), CaseName);

// Even a list at the top level comes back as one root with no sibling, so the whole tree can be
// owned through one pointer, as the unique_ptr here does.
TEST(BuildExpr, ReturnsOneObjectWithoutNext)
{
    TExprBuilder builder;
    std::unique_ptr<TExprClass> tree(builder.BuildExpr(QStringLiteral("a+b, c")));
    EXPECT_EQ(tree->Next(), nullptr);
}

// An automatic index too long for 32 bits raises ConvertError with the conversion's message, not
// the syntax error EIncorrectExpr. The fuzz target allows both kinds.
TEST(BuildExpr, AutomaticIndexBeyond32BitsIsConversionError)
{
    TExprBuilder builder;
    try {
        std::unique_ptr<TExprClass> tree(builder.BuildExpr(QStringLiteral("x99999999999")));
        FAIL() << "parsed";
    } catch (const EIncorrectExpr &) {
        FAIL() << "a syntax error";
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'99999999999' is not a valid integer value"));
    }
}

// With both switches off, trailing digits stay in the name: x12 is one variable and f1 is a
// function name shown as FuncName.
TEST(BuildExpr, SwitchesTurnAutomaticIndicesOff)
{
    TExprBuilder builder;
    builder.VarAutoIndex = false;
    builder.FuncAutoIndex = false;
    EXPECT_EQ(Parse(QStringLiteral("x12"), builder).dump, QStringLiteral("Var \"x12\""));
    EXPECT_EQ(Parse(QStringLiteral("f1(x)"), builder).dump,
              QStringLiteral("Func(FuncName \"f1\")(Argument(Var \"x\"))"));
}

// Without post symbols "^" is not taken, and, as with a blank, the formula ends after x without an
// error.
TEST(BuildExpr, PostSymbolsOffLeavesThemToEndTheFormula)
{
    TExprBuilder builder;
    builder.PostSymbols = false;
    EXPECT_EQ(Parse(QStringLiteral("x^2"), builder).dump, QStringLiteral("Var \"x\""));
}

} // namespace
