/*
 * Builds the keyword table: each row pairs a keyword with the argument specs the parser reads for
 * it and a builder that turns the filled KeywordCall into formula objects. The small helpers L,
 * Count, Opt, Many and Twice compose those specs. Builders take the argument objects through Take
 * and TakeRow, which move them out of the call. FindKeyword looks names up in a hash built from
 * the same vector, and that hash points into the vector's rows.
 */
#include "formula/language/functiontable.h"

#include "formula/language/builderops.h"
#include "formula/language/derivatives.h"
#include "formula/objects/exprcase.h"
#include "formula/objects/exprcirc.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprcommonfunc.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprintegral.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprargument.h"
#include "formula/objects/exprmatrix.h"
#include "formula/objects/exprnumber.h"
#include "formula/objects/exprprod.h"
#include "formula/objects/exprroot.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstand.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprsumma.h"

#include <QHash>

namespace qv {

// The objects are moved out of the arguments one after another. For MATRIX(2,2,a,b,c,d),
// TakeRow(2) joins a, b, c and d into one row.
ExprRow KeywordCall::TakeRow(size_t from)
{
    ExprRow row;
    for (size_t i = from; i < args.size(); ++i)
        Append(row, std::move(args[i].obj));
    return row;
}

namespace {

// Argument notation of the table: L(k) an expression of list kind k, and so on.
ArgSpec L(int kind) { return {ArgRead::List, kind}; }
ArgSpec Count() { return {ArgRead::Count}; }
ArgSpec Integer() { return {ArgRead::Integer}; }
ArgSpec Real() { return {ArgRead::Number}; }
ArgSpec Text() { return {ArgRead::Text}; }
ArgSpec BracketPair() { return {ArgRead::BracketPair}; }

// byDefault is what a left-out integer reads as. A left-out expression holds an empty object
// whatever the default is.
ArgSpec Opt(ArgSpec a, int byDefault = 0)
{
    a.optional = true;
    a.byDefault = byDefault;
    return a;
}

// The table puts every repeated spec last, because ReadArguments gives every further comma to the
// repeated spec.
ArgSpec Many(ArgSpec a)
{
    a.repeated = true;
    return a;
}

// The second, separate tree is stored in Arg.second, and TakeSecond hands it out.
ArgSpec Twice(ArgSpec a)
{
    a.readTwice = true;
    return a;
}

// Forwards the arguments to T's constructor and returns the new object as an ExprRow.
template <class T>
ExprRow Make(auto &&...args)
{
    return std::make_unique<T>(std::forward<decltype(args)>(args)...);
}

constexpr char16_t kAngleSign = 12;
// These are the defaults of NUM's three optional integers: NUM(1.5) is built with 4, 4 and 2.
constexpr int kNumPrecision = 4;
constexpr int kNumDigits = 4;
constexpr int kNumMaxDeg = 2;

// The base, argument 0, is joined to the name as typed through a TExprIndex. The argument,
// argument 1, goes through ForcedTreatment with the "!(" flag.
ExprRow BuildLog(KeywordCall &c)
{
    ExprRow base = c.Take(0);
    auto *head = new TExprIndex(new TExprFuncName(c.name), base.release(), nullptr);
    return Make<TExprCommonFunc>(head, ForcedTreatment(c.Take(1), c.forced).release());
}

// FUNC(f, x, y) puts x, a comma object and y into one row inside a TExprArgument that follows the
// head f. Many(L(0)) is a required spec, so argument 1 is always read. With "!(" the argument gets
// brackets.
ExprRow BuildFunc(KeywordCall &c)
{
    ExprRow head = c.Take(0);
    ExprRow arguments = c.Take(1);
    for (size_t i = 2; i < c.args.size(); ++i) {
        Append(arguments, Make<TExprComma>());
        Append(arguments, c.Take(i));
    }
    auto *argument = new TExprArgument(arguments.release());
    if (c.forced)
        argument->SetBrackets();
    return Make<TExprCommonFunc>(head.release(), argument);
}

// For SUMMA(i^2, i=1, n), the operand is argument 0, the only one passed through ForcedTreatment,
// and the limits are arguments 1 and 2. A left-out limit hands over an empty object.
template <class Operator>
ExprRow BuildBigOperator(KeywordCall &c)
{
    ExprRow operand = ForcedTreatment(c.Take(0), c.forced);
    return Make<Operator>(operand.release(), c.Take(1).release(), c.Take(2).release());
}

// INTM reads its multiplicity first, so its operand and limits sit one index later than INT's; INT
// passes a multiplicity of 1.
ExprRow BuildMultipleIntegral(KeywordCall &c)
{
    ExprRow operand = ForcedTreatment(c.Take(1), c.forced);
    return Make<TExprIntegral>(operand.release(), c.Take(2).release(), c.Take(3).release(), c.Count(0));
}

// Every argument becomes one row, stacked with the alignment given as the template parameter.
template <TExprHorAlign align>
ExprRow BuildStand(KeywordCall &c)
{
    return Make<TExprStand>(c.TakeRow(0).release(), align);
}

// The other caller of AddCap is POINTS, which passes its count where this passes 0.
template <TExprCapStyle style>
ExprRow BuildAccent(KeywordCall &c)
{
    return AddCap(c.Take(0), style, 0);
}

template <DiffForm form, bool partial>
ExprRow BuildDiff(KeywordCall &c)
{
    return BuildDerivative(c, form, partial);
}

// Appends second after first and returns the joined row; FACT(x) gives x followed by "!".
ExprRow Then(ExprRow first, ExprRow second)
{
    Append(first, std::move(second));
    return first;
}

// Five rows are marked compound: SQR, POW, LIM, STROKES and FACT. Left-out counts take their Opt
// defaults, so STROKES(f) and POINTS(x) each use 1.
const std::vector<KeywordRow> kKeywords = {
    {QLatin1StringView("SQRT"), {L(1)}, false,
     [](KeywordCall &c) { return Make<TExprRoot>(c.Take(0).release(), nullptr); }},
    {QLatin1StringView("SQR"), {L(4)}, true,
     [](KeywordCall &c) { return AddSuperscript(c.Take(0), Make<TExprNumber>(2, false)); }},
    {QLatin1StringView("LOG"), {L(1), L(3)}, false, BuildLog},
    {QLatin1StringView("ABS"), {L(5)}, false, [](KeywordCall &c) { return c.Take(0); }},
    {QLatin1StringView("POW"), {L(4), L(1)}, true,
     [](KeywordCall &c) { return AddSuperscript(c.Take(0), c.Take(1)); }},
    {QLatin1StringView("ROOT"), {L(1), L(1)}, false,
     [](KeywordCall &c) {
         // The degree is written first in ROOT(n, x), but TExprRoot takes the radicand first; SQRT
         // passes no degree.
         ExprRow degree = c.Take(0);
         return Make<TExprRoot>(c.Take(1).release(), degree.release());
     }},
    {QLatin1StringView("IND"), {L(4), L(1)}, false,
     [](KeywordCall &c) { return AddSubscript(c.Take(0), c.Take(1)); }},
    {QLatin1StringView("LIM"), {L(1), L(3)}, true,
     [](KeywordCall &c) {
         // LIM(x->0, f) puts argument 0 under the limit sign and treats argument 1 as the
         // function's argument.
         auto *lim = new TExprLim(c.Take(0).release());
         return Make<TExprCommonFunc>(lim, ForcedTreatment(c.Take(1), c.forced).release());
     }},
    {QLatin1StringView("FUNC"), {L(1), Many(L(0))}, false, BuildFunc},
    {QLatin1StringView("SPACE"), {Count()}, false,
     [](KeywordCall &c) { return Make<TExprSpace>(ClampSpaceUnits(c.Count(0))); }},
    {QLatin1StringView("DIFF"), {L(4), Opt(L(1))}, false, BuildDiff<DiffForm::Differential, false>},
    {QLatin1StringView("PDIFF"), {L(4), Opt(L(1))}, false, BuildDiff<DiffForm::Differential, true>},
    {QLatin1StringView("DIFFN"), {L(4), Opt(L(4))}, false, BuildDiff<DiffForm::Numerator, false>},
    {QLatin1StringView("PDIFFN"), {L(4), Opt(L(4))}, false, BuildDiff<DiffForm::Numerator, true>},
    {QLatin1StringView("DIFFR"), {L(4), Opt(Twice(L(1)))}, false, BuildDiff<DiffForm::Operator, false>},
    {QLatin1StringView("PDIFFR"), {L(4), Opt(Twice(L(1)))}, false, BuildDiff<DiffForm::Operator, true>},
    {QLatin1StringView("DIFFRF"), {L(4), L(4), Opt(Twice(L(1)))}, false, BuildDiff<DiffForm::Derivative, false>},
    {QLatin1StringView("PDIFFRF"), {L(4), L(4), Opt(Twice(L(1)))}, false, BuildDiff<DiffForm::Derivative, true>},
    {QLatin1StringView("STRING"), {Text()}, false,
     [](KeywordCall &c) { return Make<TExprSimple>(c.args[0].text); }},
    {QLatin1StringView("STROKES"), {L(4), Opt(Count(), 1)}, true,
     [](KeywordCall &c) { return AddSuperscript(c.Take(0), Make<TExprStrokes>(ClampRepeatCount(c.Count(1)))); }},
    {QLatin1StringView("FACT"), {L(4)}, true,
     [](KeywordCall &c) { return Then(c.Take(0), Make<TExprSimple>(QStringLiteral("!"))); }},
    {QLatin1StringView("AT"), {L(3), L(1)}, false,
     [](KeywordCall &c) {
         ExprRow expression = c.Take(0);
         return Make<TExprAtValue>(expression.release(), c.Take(1).release());
     }},
    {QLatin1StringView("LINE"), {L(1)}, false, BuildAccent<ecLine>},
    {QLatin1StringView("VECT"), {L(1)}, false, BuildAccent<ecVector>},
    {QLatin1StringView("CAP"), {L(1)}, false, BuildAccent<ecCap>},
    {QLatin1StringView("TILDE"), {L(1)}, false, BuildAccent<ecTilde>},
    {QLatin1StringView("POINTS"), {L(1), Opt(Count(), 1)}, false,
     [](KeywordCall &c) { return AddCap(c.Take(0), ecPoints, ClampRepeatCount(c.Count(1))); }},
    {QLatin1StringView("STANDL"), {Many(L(1))}, false, BuildStand<ehLeft>},
    {QLatin1StringView("STANDC"), {Many(L(1))}, false, BuildStand<ehCenter>},
    {QLatin1StringView("STANDR"), {Many(L(1))}, false, BuildStand<ehRight>},
    {QLatin1StringView("MATRIX"), {Count(), Count(), Many(L(1))}, false,
     [](KeywordCall &c) { return Make<TExprMatrix>(c.TakeRow(2).release(), c.Count(0), c.Count(1)); }},
    {QLatin1StringView("SUMMA"), {L(3), Opt(L(1)), Opt(L(1))}, false, BuildBigOperator<TExprSumma>},
    {QLatin1StringView("PROD"), {L(3), Opt(L(1)), Opt(L(1))}, false, BuildBigOperator<TExprProd>},
    {QLatin1StringView("CIRC"), {L(3), Opt(L(1)), Opt(L(1))}, false, BuildBigOperator<TExprCirc>},
    {QLatin1StringView("INT"), {L(3), Opt(L(1)), Opt(L(1))}, false,
     [](KeywordCall &c) {
         ExprRow operand = ForcedTreatment(c.Take(0), c.forced);
         return Make<TExprIntegral>(operand.release(), c.Take(1).release(), c.Take(2).release(), 1);
     }},
    {QLatin1StringView("INTM"), {Count(), L(3), Opt(L(1)), Opt(L(1))}, false, BuildMultipleIntegral},
    {QLatin1StringView("CASE"), {Many(L(1))}, false,
     [](KeywordCall &c) { return Make<TExprCase>(c.TakeRow(0).release()); }},
    {QLatin1StringView("COMMA"), {Count()}, false,
     [](KeywordCall &c) { return Then(Make<TExprComma>(), Make<TExprSpace>(ClampSpaceUnits(c.Count(0)))); }},
    {QLatin1StringView("BRACKETS"), {BracketPair(), L(1)}, false,
     [](KeywordCall &c) { return Make<TExprBracketed>(c.Take(1).release(), c.args[0].left, c.args[0].right); }},
    {QLatin1StringView("SYSTEM"), {Many(L(1))}, false,
     [](KeywordCall &c) {
         // All arguments go into one left-aligned column that gets a figure bracket on the left
         // and none on the right.
         auto *column = new TExprStand(c.TakeRow(0).release(), ehLeft);
         return Make<TExprBracketed>(column, ebFigure, ebNone);
     }},
    {QLatin1StringView("NUM"),
     {Real(), Opt(Integer(), kNumPrecision), Opt(Integer(), kNumDigits), Opt(Integer(), kNumMaxDeg)},
     false,
     [](KeywordCall &c) { return Make<TExprExpNumber>(c.args[0].number, c.Count(1), c.Count(2), c.Count(3)); }},
    {QLatin1StringView("SYMBOL"), {Integer()}, false,
     [](KeywordCall &c) { return Make<TExprExtSymbol>(char16_t(c.Count(0))); }},
    {QLatin1StringView("ANGLE"), {Text()}, false,
     [](KeywordCall &c) { return Then(Make<TExprSign>(kAngleSign), Make<TExprSimple>(c.args[0].text)); }},
};

} // namespace

// Returns the vector itself, with no copy.
const std::vector<KeywordRow> &KeywordTable()
{
    return kKeywords;
}

// The hash is built once, on the first call, from the const kKeywords vector, and it holds
// pointers to that vector's rows. Its keys are the upper-case names, so "Summa" has to be passed
// as "SUMMA". For an unknown name QHash::value returns a default-constructed pointer, which is
// nullptr.
const KeywordRow *FindKeyword(const QString &UpperName)
{
    static const QHash<QString, const KeywordRow *> byName = [] {
        QHash<QString, const KeywordRow *> map;
        for (const KeywordRow &row : kKeywords)
            map.insert(row.name, &row);
        return map;
    }();
    return byName.value(UpperName);
}

} // namespace qv
