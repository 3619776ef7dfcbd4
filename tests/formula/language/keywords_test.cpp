// The function keywords and generic functions, each row a formula text and the tree it gives or
// the error it raises.

#include "parsetools.h"

#include "formula/language/functiontable.h"
#include "formula/language/namedsymbols.h"

#include <QStringList>
#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class Keywords : public ::testing::TestWithParam<ParseCase> {};

// Each keyword row is parsed and checked by ExpectParses, in the same way as the grammar rows.
TEST_P(Keywords, BuildTreeOrFail)
{
    ExpectParses(GetParam());
}

const char *const kRound = "Ожидается \")\" в позиции ";
const char *const kNumber = "Ожидается число в позиции ";
// Rows with this message give no position.
const char *const kUnfinished = "Незавершённая строка";

// Keywords match in any letter case. Root lists the radicand first, then the degree. Sqr and Pow
// build a power, bracketing a base that is a sum or is already a power. Log keeps its name as
// typed, with the first argument as subscript. A "!" after a keyword keeps the last argument in
// round brackets. Strokes counts 1 when the count is left out and 0 when it is empty.
const ParseCase kRootsAndScripts[] = {
    {"Sqrt", "Sqrt(x)", "Root(Var \"x\")"},
    {"SqrtSmall", "sqrt(x)", "Root(Var \"x\")"},
    {"SqrtCapital", "SQRT(x)", "Root(Var \"x\")"},
    {"Root", "Root(3,x)", "Root(Var \"x\")(Number \"3\")"},
    {"Sqr", "Sqr(x)", "Index(Var \"x\")^(Number \"2\")"},
    {"SqrOfSum", "Sqr(a+b)", "Index(Base[()](Var \"a\", Sign \"+\", Var \"b\"))^(Number \"2\")"},
    {"PowOfPowerBracketed", "Pow(x^2,3)", "Index(Bracketed[()](Index(Var \"x\")^(Number \"2\")))^(Number \"3\")"},
    {"Ind", "Ind(x,i)", "Index(Var \"x\")_(Var \"i\")"},
    {"LogKeepsTypedName", "Log(x,y)", "CommonFunc(Index(FuncName \"Log\")_(Var \"x\"))(Var \"y\")"},
    {"LogForced", "Log!(2,x)", "CommonFunc(Index(FuncName \"Log\")_(Number \"2\"))(Round[()](Var \"x\"))"},
    {"Lim", "Lim(x->0,f(x))",
     "CommonFunc(Lim(Chain(Var \"x\", Sign \"→\", Number \"0\")))(Func(Var \"f\")(Argument[()](Var \"x\")))"},
    {"LimForced", "Lim!(x->0,a)", "CommonFunc(Lim(Chain(Var \"x\", Sign \"→\", Number \"0\")))(Round[()](Var \"a\"))"},
    {"Abs", "Abs(x+1)", "Bracketed[||](Var \"x\", Sign \"+\", Number \"1\")"},
    {"Strokes", "Strokes(f,2)", "Index(Var \"f\")^(Strokes 2)"},
    {"StrokesDefault", "Strokes(f)", "Index(Var \"f\")^(Strokes 1)"},
    {"StrokesMissingCountIsZero", "Strokes(f,)", "Index(Var \"f\")^(Strokes 0)"},
    {"Fact", "Fact(n)", "Chain(Var \"n\", Simple \"!\")"},
    {"At", "At(f(x),x=0)",
     "AtValue(Func(Var \"f\")(Argument[()](Var \"x\")))(Chain(Var \"x\", Sign \"=\", Number \"0\"))"},
};

// Every differential here begins with Space 4. Diff puts the order on the variable and DiffN puts
// it on the d. The R forms make a fraction with the order on both parts. PDiffRF with an order
// shows n+1 both as the power of ∂ over f and as the power of x below.
const ParseCase kDerivatives[] = {
    {"Diff", "Diff(x)", "Chain(Space 4, Var \"d\", Var \"x\")"},
    {"DiffOrder", "Diff(x,2)", "Chain(Space 4, Var \"d\", Index(Var \"x\")^(Number \"2\"))"},
    {"PDiff", "PDiff(x)", "Chain(Space 4, Sym \"∂\", Var \"x\")"},
    {"DiffN", "DiffN(y,2)", "Chain(Space 4, Index(Var \"d\")^(Number \"2\"), Var \"y\")"},
    {"PDiffN", "PDiffN(y,n)", "Chain(Space 4, Index(Sym \"∂\")^(Var \"n\"), Var \"y\")"},
    {"DiffR", "DiffR(x,2)", "Ratio(Index(Var \"d\")^(Number \"2\"))(Chain(Var \"d\", Index(Var \"x\")^(Number \"2\")))"},
    {"PDiffR", "PDiffR(x)", "Ratio(Sym \"∂\")(Chain(Sym \"∂\", Var \"x\"))"},
    {"DiffRF", "DiffRF(f,x)", "Ratio(Chain(Var \"d\", Var \"f\"))(Chain(Var \"d\", Var \"x\"))"},
    {"PDiffRF", "PDiffRF(f,x)", "Ratio(Chain(Sym \"∂\", Var \"f\"))(Chain(Sym \"∂\", Var \"x\"))"},
    {"PDiffRFOrderTwice", "PDiffRF(f,x,n+1)",
     "Ratio(Chain(Index(Sym \"∂\")^(Chain(Var \"n\", Sign \"+\", Number \"1\")), Var \"f\"))"
     "(Chain(Sym \"∂\", Index(Var \"x\")^(Chain(Var \"n\", Sign \"+\", Number \"1\"))))"},
};

// String shows its text as typed. A doubled quote inside quotes stands for one quote, and a blank
// may appear unquoted. Folded operators are written back in their typed form, and the blanks
// around & are gone because folding has already removed them. Without a closing quote or bracket
// the text is unfinished.
const ParseCase kTexts[] = {
    {"QuotedWithDoubledQuote", "String(\"a\"\"b\")", "Simple \"a\"b\""},
    {"EmptyQuoted", "String(\"\")", "Simple \"\""},
    {"EmptyUnquoted", "String()", "Simple \"\""},
    {"UnquotedWithBlank", "String(a b)", "Simple \"a b\""},
    {"FoldedOperatorShownAsTyped", "String(a<=b)", "Simple \"a<=b\""},
    {"JoinerBlanksGone", "String(a & b)", "Simple \"a&b\""},
    {"UnclosedQuote", "String(\"abc)", "", kUnfinished},
    {"UnclosedUnquoted", "String(abc", "", kUnfinished},
    {"Angle", "Angle(ABC)", "Chain(Sign #12, Simple \"ABC\")"},
    {"AngleQuoted", "Angle(\"A)\")", "Chain(Sign #12, Simple \"A)\")"},
};

// Points puts one dot when the count is missing, and an accent on a call goes on the function
// name. With a subscript the accent covers only the base, while with a power it covers the whole
// Index.
const ParseCase kAccents[] = {
    {"Line", "Line(x)", "Cap[line](Var \"x\")"},
    {"Vect", "Vect(AB)", "Cap[vector](Var \"AB\")"},
    {"Cap", "Cap(x)", "Cap[cap](Var \"x\")"},
    {"Tilde", "Tilde(x)", "Cap[tilde](Var \"x\")"},
    {"Points", "Points(x,3)", "Cap[points 3](Var \"x\")"},
    {"PointsDefault", "Points(x)", "Cap[points 1](Var \"x\")"},
    {"AccentOnFunctionName", "Cap(f(x))", "Func(Cap[cap](Var \"f\"))(Argument[()](Var \"x\"))"},
    {"AccentUnderSuperscript", "Line(x_i)", "Index(Cap[line](Var \"x\"))_(Var \"i\")"},
    {"AccentOverPower", "Line(x^2)", "Cap[line](Index(Var \"x\")^(Number \"2\"))"},
};

// Matrix takes the row and column counts first, and missing counts give 0x0. With only one count
// the error is at position 9, the ")" where a comma is expected. System is a curly bracket open
// only on the left, around a left-aligned stand. Brackets takes two characters, the opening and
// the closing sign, with 0 meaning none. Its errors fall at position 10 or 11, where the missing
// sign should be.
const ParseCase kLayouts[] = {
    {"StandL", "StandL(a,b)", "Stand[left](Var \"a\", Var \"b\")"},
    {"StandC", "StandC(a, b)", "Stand[center](Var \"a\", Var \"b\")"},
    {"StandR", "StandR(a,b+c)", "Stand[right](Var \"a\", Chain(Var \"b\", Sign \"+\", Var \"c\"))"},
    {"Matrix", "Matrix(2,2,a,b,c,d)", "Matrix[2x2](Var \"a\", Var \"b\", Var \"c\", Var \"d\")"},
    {"MatrixMissingSizes", "Matrix(,,a)", "Matrix[0x0](Var \"a\")"},
    {"MatrixNeedsComma", "Matrix(2)", "", "Ожидается \",\" в позиции ", 9},
    {"Case", "Case(x,x>=0,-x,x<0)",
     "Case(Var \"x\", Chain(Var \"x\", Sign \"≥\", Number \"0\"), Chain(Sign \"−\", Var \"x\"), "
     "Chain(Var \"x\", Sign \"<\", Number \"0\"))"},
    {"System", "System(x+y=1,x-y=2)",
     "Bracketed[{0](Stand[left](Chain(Var \"x\", Sign \"+\", Var \"y\", Sign \"=\", Number \"1\"), "
     "Chain(Var \"x\", Sign \"−\", Var \"y\", Sign \"=\", Number \"2\")))"},
    {"BracketsRoundSquare", "Brackets((],x)", "Bracketed[(]](Var \"x\")"},
    {"BracketsSquareRound", "Brackets([),x)", "Bracketed[[)](Var \"x\")"},
    {"BracketsNoneBar", "Brackets(0|,x)", "Bracketed[0|](Var \"x\")"},
    {"BracketsCurly", "Brackets({}, x)", "Bracketed[{}](Var \"x\")"},
    {"BracketsNoOpening", "Brackets(x,y)", "", "Ожидается знак открывающей скобки в позиции ", 10},
    {"BracketsNoClosing", "Brackets((x,y)", "", "Ожидается знак закрывающей скобки в позиции ", 11},
    {"BracketsAtEnd", "Brackets((", "", kUnfinished},
};

// Summa and Prod take the lower limit, then the upper one. A single-term operand stays
// unbracketed, while a sum gets round brackets. Circ takes only a lower limit. IntM's first
// argument sets the count shown in Integral[n], and an empty first argument gives 0.
const ParseCase kBigOperators[] = {
    {"Summa", "Summa(a_i,i=1,n)",
     "Summa(Index(Var \"a\")_(Var \"i\"))_(Chain(Var \"i\", Sign \"=\", Number \"1\"))^(Var \"n\")"},
    {"SummaOverFraction", "Summa(x^k/Fact(k),k=0,Inf)",
     "Summa(Ratio(Index(Var \"x\")^(Var \"k\"))(Chain(Var \"k\", Simple \"!\")))"
     "_(Chain(Var \"k\", Sign \"=\", Number \"0\"))^(Sym \"∞\")"},
    {"SummaOperandArgument", "Summa(a*b)", "Summa(Argument(Var \"a\", Var \"b\"))"},
    {"SummaSplitOperandBracketed", "Summa(a+b)", "Summa(Argument[()](Var \"a\", Sign \"+\", Var \"b\"))"},
    {"SummaForced", "Summa!(a+b,i)", "Summa(Argument[()](Var \"a\", Sign \"+\", Var \"b\"))_(Var \"i\")"},
    {"Prod", "Prod(a_i,i=1,n)",
     "Prod(Index(Var \"a\")_(Var \"i\"))_(Chain(Var \"i\", Sign \"=\", Number \"1\"))^(Var \"n\")"},
    {"CircLowerOnly", "Circ(f,L)", "Circ(Var \"f\")_(Var \"L\")"},
    {"Int", "Int(f(x)*Diff(x),a,b)",
     "Integral[1](Argument(Func(Var \"f\")(Argument[()](Var \"x\")), Space 4, Var \"d\", Var \"x\"))"
     "_(Var \"a\")^(Var \"b\")"},
    {"IntForced", "Int!(x)", "Integral[1](Round[()](Var \"x\"))"},
    {"IntM", "IntM(2,f,D)", "Integral[2](Var \"f\")_(Var \"D\")"},
    {"IntMUnstated", "IntM(,f)", "Integral[0](Var \"f\")"},
};

// Space takes an integer, negative ones too, and gives 0 when empty. "2.5" fails at the point,
// position 8, where ")" is expected. Num writes its number in exponent form, 12345.678 giving
// 1.235E4, and its further arguments do not show in the dump. Symbol keeps only the low 16 bits of
// its code: 65601 − 65536 = 65 gives "A", and 8734 gives ∞.
const ParseCase kAtoms[] = {
    {"Space", "Space(10)", "Space 10"},
    {"SpaceEmpty", "Space()", "Space 0"},
    {"SpaceNegative", "Space(-3)", "Space -3"},
    {"SpaceNotInteger", "Space(2.5)", "", kRound, 8},
    {"SpaceBeyond32Bits", "Space(99999999999)", "", kRound, 16},
    {"Comma", "Comma(3)", "Chain(Comma, Space 3)"},
    {"Num", "Num(12345.678)", "ExpNumber \"1.235E4\""},
    {"NumAllArguments", "Num(1,2,3,4)", "ExpNumber \"1\""},
    {"NumSmallInExponentForm", "Num(-0.001)", "ExpNumber \"-1E-3\""},
    {"NumNoNumber", "Num(a)", "", kNumber, 5},
    {"NumOptionalNeedsNumber", "Num(1,)", "", kNumber, 7},
    {"NumTooLarge", "Num(1e5000)", "", "Слишком большое число в позиции ", 5},
    {"Symbol", "Symbol(8734)", "Sym \"∞\""},
    {"SymbolCodeIs16Bits", "Symbol(65601)", "Sym \"A\""},
    {"SymbolNoNumber", "Symbol(x)", "", kNumber, 8},
};

// Func needs a comma and a non-empty argument after the name. A letter name followed by digits
// becomes an indexed function. An index far beyond 32 bits becomes the number 1E23 here, rather
// than the conversion error a variable's index raises. Known names such as sin, and Inf, become
// FuncName heads, while Greek letters, Nabla and plambda become CommonFunc heads. A surplus
// argument fails at the comma, at position 7.
const ParseCase kFunctions[] = {
    {"Func", "Func(f,x,y)", "CommonFunc(Var \"f\")(Argument[()](Var \"x\", Comma, Var \"y\"))"},
    {"FuncNeedsArgument", "Func(f)", "", "Ожидается \",\" в позиции ", 7},
    {"FuncEmptyArgument", "Func(f,)", "", "Недопустимый символ в позиции ", 8},
    {"GenericIndexed", "f1(x)", "Func(Index(Var \"f\")_(Number \"1\"))(Argument[()](Var \"x\"))"},
    {"GenericName", "sin(x)", "Func(FuncName \"sin\")(Argument(Var \"x\"))"},
    {"GenericNameSplitArgument", "sin(x+1)", "Func(FuncName \"sin\")(Argument[()](Var \"x\", Sign \"+\", Number \"1\"))"},
    {"GenericForced", "f!(x)", "Func(Var \"f\")(Argument[()](Var \"x\"))"},
    {"GenericCommasAllowed", "g(a, b)", "Func(Var \"g\")(Argument[()](Var \"a\", Comma, Space 7, Var \"b\"))"},
    {"GreekHead", "Alpha(x)", "CommonFunc(Sym \"Α\")(Argument[()](Var \"x\"))"},
    {"NablaHead", "Nabla(f)", "CommonFunc(Nabla)(Argument[()](Var \"f\"))"},
    {"PlambdaHead", "plambda(t)", "CommonFunc(Lambda)(Argument[()](Var \"t\"))"},
    {"InfIsGeneric", "Inf(x)", "Func(FuncName \"Inf\")(Argument(Var \"x\"))"},
    {"KeywordBeforeDigitsSplit", "Sqrt2(x)", "Func(Index(FuncName \"Sqrt\")_(Number \"2\"))(Argument(Var \"x\"))"},
    {"LongIndex", "f99999999999999999999999(x)", "Func(Index(Var \"f\")_(Number \"1E23\"))(Argument[()](Var \"x\"))"},
    {"SurplusArgument", "Sqrt(x,y)", "", kRound, 7},
    {"CyrillicFunction", "ф(x)", "Func(Var \"ф\")(Argument[()](Var \"x\"))"},
};

// One suite per table; the keyword check below reads the same tables.
INSTANTIATE_TEST_SUITE_P(RootsAndScripts, Keywords, ::testing::ValuesIn(kRootsAndScripts), CaseName);
INSTANTIATE_TEST_SUITE_P(Derivatives, Keywords, ::testing::ValuesIn(kDerivatives), CaseName);
INSTANTIATE_TEST_SUITE_P(Texts, Keywords, ::testing::ValuesIn(kTexts), CaseName);
INSTANTIATE_TEST_SUITE_P(Accents, Keywords, ::testing::ValuesIn(kAccents), CaseName);
INSTANTIATE_TEST_SUITE_P(Layouts, Keywords, ::testing::ValuesIn(kLayouts), CaseName);
INSTANTIATE_TEST_SUITE_P(BigOperators, Keywords, ::testing::ValuesIn(kBigOperators), CaseName);
INSTANTIATE_TEST_SUITE_P(Atoms, Keywords, ::testing::ValuesIn(kAtoms), CaseName);
INSTANTIATE_TEST_SUITE_P(Functions, Keywords, ::testing::ValuesIn(kFunctions), CaseName);

// Every keyword of the table has a row above that calls it.
TEST(KeywordTable, EveryKeywordIsExercised)
{
    QStringList calls;
    // Every row's text goes into calls, upper-cased by UpperLatin and with each "!" removed, so
    // "Log!(2,x)" counts as a call of LOG.
    auto add = [&](const auto &table) {
        for (const ParseCase &c : table)
            calls << UpperLatin(QString::fromUtf8(c.text)).replace(u'!', QString());
    };
    add(kRootsAndScripts);
    add(kDerivatives);
    add(kTexts);
    add(kAccents);
    add(kLayouts);
    add(kBigOperators);
    add(kAtoms);
    add(kFunctions);
    // The count pins the size of the table, so adding a keyword fails here until the count is
    // raised and the keyword is given a row.
    EXPECT_EQ(KeywordTable().size(), 43u);
    for (const KeywordRow &row : KeywordTable()) {
        // The "(" is part of the prefix, so a DiffN row does not also count as a call of Diff, and
        // a name matches only a call written directly before its bracket.
        const QString call = QString(row.name) + u'(';
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const QString &c) { return c.startsWith(call); }))
            << QString(row.name).toStdString();
    }
}

} // namespace
