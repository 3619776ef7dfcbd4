/*
 * Parses formula text by recursive descent into a tree of expression objects. BuildExpr folds
 * operator forms, then ParseList, ParseRelation, ParseSum, ParseProduct and ParseFactor descend by
 * precedence. ParsePrefixed reads brackets, signs, numbers and names, and ParsePostfix attaches !,
 * scripts and primes. Flags passed upward tell whether a result is compound or a signed object,
 * which decides later bracketing. Depth and the number of factor reads are bounded, and every
 * error is thrown as EIncorrectExpr with a position.
 */
#include "formula/language/exprbuilder.h"

#include "formula/language/builderops.h"
#include "formula/objects/exprargument.h"
#include "formula/objects/exprbase.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprfunc.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprnumber.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprsimple.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/language/folding.h"
#include "formula/language/incorrectexpr.h"
#include "formula/language/literalscan.h"
#include "formula/language/namedsymbols.h"
#include "platform/core/strtoint.h"

#include <cmath>

namespace qv {

namespace {

// List kinds: how ParseList wraps the row it read.
enum ListKind {
    lkRow = 0,      // argument rows of generic functions and FUNC
    lkOne = 1,      // the whole formula, most keyword arguments: a chain for several objects
    lkForced = 2,   // "!(" ... ")": round brackets, always
    lkArgument = 3, // "(" ... ")", operands: brackets only when needed
    lkBase = 4,     // bases of powers, indices and derivatives
    lkBars = 5,
    lkSquare = 6,
    lkCurly = 7,
};

// Set for a result that is more than a single atom: a row of several, a fraction, a superscripted
// factor, a + or ± factor, or a compound keyword.
constexpr int kFlagCompound = 1;
// Only set together with kFlagCompound, by a factor opened with +, ± or ∓; a minus sets neither
// flag.
constexpr int kFlagSigned = 2;
constexpr int kListCommaSpace = 7;
constexpr char16_t kEllipsis = 8230;

struct SignMap {
    char16_t typed;
    char16_t sign;
};

constexpr SignMap kRelations[] = {
    {fold::notEqual, 8800},  {fold::greaterEqual, 8805}, {fold::lessEqual, 8804},  {fold::muchGreater, signMuchGreater},
    {fold::muchLess, signMuchLess}, {fold::arrow, 8594}, {fold::approx, 8776},     {fold::identical, 8801},
    {fold::greaterSim, signGreaterSim}, {fold::lessSim, signLessSim}, {fold::simEqual, signSimEqual},
    {u'<', u'<'}, {u'=', u'='}, {u'>', u'>'}, {u'~', u'~'},
};

constexpr SignMap kSumOperators[] = {
    {fold::plusMinus, signPlusMinus}, {fold::minusPlus, signMinusPlus}, {u'+', signPlus}, {u'-', signMinus},
};

constexpr SignMap kProductSigns[] = {
    {fold::divide, 247}, {fold::times, 215}, {fold::inlineSlash, u'/'}, {fold::middleDot, 183},
};

// Brackets written in the text: the list kind of what they enclose, whether commas may separate
// members directly inside, and the closing character.
struct Enclosure {
    char16_t opening;
    int kind;
    bool commasAllowed;
    char16_t closing;
    const QString *missing;
};

// ParsePrefixed tries these in order. Commas separate members directly inside every group except
// "(", where ParseList reads one relation list without them.
const Enclosure kEnclosures[] = {
    {fold::forcedRound, lkForced, true, u')', &exprtext::roundExpected},
    {u'(', lkArgument, false, u')', &exprtext::roundExpected},
    {u'[', lkSquare, true, u']', &exprtext::squareExpected},
    {u'{', lkCurly, true, u'}', &exprtext::curlyExpected},
    {u'|', lkBars, true, u'|', &exprtext::barExpected},
};

// Gives 0 when c has no entry, and the parse loops stop on 0.
template <size_t N>
char16_t Lookup(const SignMap (&table)[N], QChar c)
{
    for (const SignMap &m : table) {
        if (m.typed == c.unicode())
            return m.sign;
    }
    return 0;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Latin letters, the Cyrillic range А to я, and Ё and ё.
bool IsNameStart(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == 0x401 || (u >= 0x410 && u <= 0x44F) ||
           u == 0x451;
}

bool IsNameChar(QChar c)
{
    return IsNameStart(c) || IsDigit(c);
}

// Splits the trailing digits off a name; the name keeps at least its first character.
QString SplitTrailingDigits(QString &name)
{
    qsizetype cut = name.size();
    while (cut > 1 && IsDigit(name[cut - 1]))
        --cut;
    const QString digits = name.mid(cut);
    name.truncate(cut);
    return digits;
}

ExprRow SignThen(char16_t sign, ExprRow operand)
{
    ExprRow row = std::make_unique<TExprSign>(sign);
    Append(row, std::move(operand));
    return row;
}

// Gives the nesting count back when a factor is complete: the factor and each of its scripts
// raise it while they are read.
class NestingScope {
public:
    explicit NestingScope(int &depth) : m_depth(depth), m_saved(depth) {}
    // Restores the depth saved at construction. This undoes the factor's own Nest and each
    // script's Nest together, also when an exception unwinds.
    ~NestingScope() { m_depth = m_saved; }

private:
    int &m_depth;
    int m_saved;
};

// Turns PostSymbols off while a subscript is read, so its factor takes no postfix symbols. In
// x_1^2 the ^2 then goes to x_1 rather than to 1.
class PostSymbolsOff {
public:
    explicit PostSymbolsOff(bool &flag) : m_flag(flag), m_saved(flag) { flag = false; }
    ~PostSymbolsOff() { m_flag = m_saved; }

private:
    bool &m_flag;
    bool m_saved;
};

} // namespace

// Resets the counters, so one builder can parse several formulas.
TExprClass *TExprBuilder::BuildExpr(const QString &Expr)
{
    P = 1;
    Depth = 0;
    FactorReads = 0;
    // Folding keeps at least a third of the characters: a longer text cannot fit.
    if (Expr.size() > 3 * qsizetype(kMaxFormulaLength))
        Fail(exprtext::formulaTooLong, kMaxFormulaLength + 1);
    // The appended space stops every read at the end of the text, and it is not counted against
    // kMaxFormulaLength.
    S = FoldOperators(Expr) + u' ';
    if (S.size() - 1 > kMaxFormulaLength)
        Fail(exprtext::formulaTooLong, kMaxFormulaLength + 1);
    return ParseList(lkOne, true).release();
}

QChar TExprBuilder::At(int p) const
{
    // Positions are 1-based; any position outside the text reads as a space.
    return p >= 1 && p <= S.size() ? S[p - 1] : QChar(u' ');
}

void TExprBuilder::Fail(const QString &text, int position) const
{
    throw EIncorrectExpr(text, position);
}

void TExprBuilder::Expect(QChar closing, const QString &text)
{
    if (Cur() != closing)
        Fail(text, P);
    ++P;
}

void TExprBuilder::Nest()
{
    // Depth only rises here; a NestingScope gives it back.
    if (++Depth > kMaxNesting)
        Fail(exprtext::nestedTooDeep, P);
}

ExprRow TExprBuilder::ParseList(int Kind, bool CommaAllowed)
{
    // F is overwritten by each item, so the lkBase compound test sees the last item's flags. Rows
    // of several items are caught by HasSeveral first.
    int F = 0;
    ExprRow row = ParseRelation(F);
    while (Cur() == u'&' || (Cur() == u',' && CommaAllowed)) {
        const QChar joiner = Cur();
        ++P;
        if (joiner == u',') {
            // Spaces after a comma are skipped, but not into the end of the text.
            while (Cur() == u' ' && P < LastPos() - 1)
                ++P;
        }
        ExprRow item = ParseRelation(F);
        if (joiner == u',') {
            Append(row, std::make_unique<TExprComma>());
            Append(row, std::make_unique<TExprSpace>(kListCommaSpace));
        }
        Append(row, std::move(item));
    }
    const bool several = HasSeveral(row.get());
    // Wraps the read row by list kind: lkArgument wraps "(a+b)" in a TExprArgument but returns
    // "(a)" as a alone, and lkBase brackets a single compound object.
    switch (Kind) {
    case lkOne:
        return ChainIfSeveral(std::move(row));
    case lkForced:
        return std::make_unique<TExprRound>(row.release());
    case lkArgument:
        return several ? std::make_unique<TExprArgument>(row.release()) : std::move(row);
    case lkBase:
        if (several)
            return std::make_unique<TExprBase>(row.release());
        if (F & kFlagCompound)
            return std::make_unique<TExprBracketed>(row.release(), ebRound, ebRound);
        return row;
    case lkBars:
        return std::make_unique<TExprBracketed>(row.release(), ebModule, ebModule);
    case lkSquare:
        return std::make_unique<TExprBracketed>(row.release(), ebSquare, ebSquare);
    case lkCurly:
        return std::make_unique<TExprBracketed>(row.release(), ebFigure, ebFigure);
    default:
        return row;
    }
}

// Relations read left to right into one flat row: a<b<c gives a, <, b, <, c.
ExprRow TExprBuilder::ParseRelation(int &Flags)
{
    int F = 0;
    ExprRow row = ParseSum(F);
    while (const char16_t sign = Lookup(kRelations, Cur())) {
        ++P;
        ExprRow right = ParseSum(F);
        Append(row, std::make_unique<TExprSign>(sign));
        Append(row, std::move(right));
    }
    Flags = HasSeveral(row.get()) ? kFlagCompound : F;
    return row;
}

ExprRow TExprBuilder::ParseSum(int &Flags)
{
    int F = 0;
    ExprRow row = ParseProduct(F);
    while (const char16_t sign = Lookup(kSumOperators, Cur())) {
        ++P;
        ExprRow term = ParseProduct(F);
        // A term that is one signed object (an arrow over +x) is bracketed: a + (+x).
        if ((F & (kFlagCompound | kFlagSigned)) == (kFlagCompound | kFlagSigned))
            term = std::make_unique<TExprBracketed>(term.release(), ebRound, ebRound);
        Append(row, std::make_unique<TExprSign>(sign));
        Append(row, std::move(term));
    }
    Flags = HasSeveral(row.get()) ? kFlagCompound : F;
    return row;
}

// Typed signs and the juxtapose code are appended as written, and "*" goes through MultiplyInto.
// Every "/" factor is multiplied into one denominator, so a/b/c is a over bc. With a denominator,
// each part becomes one object and loses removable brackets: (a+b)/c shows a+b over c.
ExprRow TExprBuilder::ParseProduct(int &Flags)
{
    int F = 0;
    ExprRow numerator = ParseFactor(F);
    ExprRow denominator;
    for (;;) {
        const QChar c = Cur();
        // The position of the factor after the operator, used if a number product overflows.
        const int at = P + 1;
        if (const char16_t sign = Lookup(kProductSigns, c)) {
            ++P;
            ExprRow x = ParseFactor(F);
            Append(numerator, std::make_unique<TExprSign>(sign));
            Append(numerator, std::move(x));
        } else if (c == fold::juxtapose) {
            ++P;
            Append(numerator, ParseFactor(F));
        } else if (c == u'*') {
            ++P;
            MultiplyInto(numerator, ParseFactor(F), at);
        } else if (c == u'/') {
            ++P;
            MultiplyInto(denominator, ParseFactor(F), at);
        } else {
            break;
        }
    }
    if (!denominator) {
        // A row of several objects reports no flags; a single factor passes its own.
        Flags = HasSeveral(numerator.get()) ? 0 : F;
        return numerator;
    }
    numerator = ChainIfSeveral(std::move(numerator));
    denominator = ChainIfSeveral(std::move(denominator));
    RemoveRemovableBrackets(numerator.get());
    RemoveRemovableBrackets(denominator.get());
    Flags = kFlagCompound;
    return std::make_unique<TExprRatio>(numerator.release(), denominator.release());
}

ExprRow TExprBuilder::ParseFactor(int &Flags)
{
    // Counts factors over the whole formula, not per level.
    if (++FactorReads > kMaxFactorReads)
        Fail(exprtext::formulaTooComplex, P);
    NestingScope scope(Depth);
    Nest();
    Flags = 0;
    // Taken before the prefix is read, since reading consumes the "(".
    const bool roundGroup = Cur() == u'(';
    ExprRow result = ParsePrefixed(Flags);
    if (PostSymbols)
        ParsePostfix(result, Flags, roundGroup);
    return result;
}

ExprRow TExprBuilder::ParsePrefixed(int &Flags)
{
    const QChar c = Cur();
    for (const Enclosure &e : kEnclosures) {
        if (c == e.opening) {
            ++P;
            ExprRow row = ParseList(e.kind, e.commasAllowed);
            Expect(e.closing, *e.missing);
            return row;
        }
    }
    // Receives an operand's flags, so a signed operand never sets this factor's flags.
    int own = 0;
    switch (c.unicode()) {
    case fold::plusMinus:
    case fold::minusPlus:
        ++P;
        Flags = kFlagCompound | kFlagSigned;
        return SignThen(c == fold::plusMinus ? signPlusMinus : signMinusPlus, ParseFactor(own));
    case u'+':
        ++P;
        Flags = kFlagCompound | kFlagSigned;
        return SignThen(signPlus, ParseFactor(own));
    case u'-':
        // A minus leaves Flags at 0.
        ++P;
        return SignThen(signMinus, ParseFactor(own));
    case fold::ellipsis:
        ++P;
        return std::make_unique<TExprExtSymbol>(kEllipsis);
    case u'#':
        ++P;
        // "#" must be followed by a digit; the number is then built with ExpForm set.
        if (!IsDigit(Cur()))
            Fail(exprtext::digitExpected, P);
        return ParseNumber(true);
    case u'_':
        ++P;
        // The accented factor's flags become this factor's flags.
        return AddCap(ParseFactor(Flags), ecVector, 0);
    default:
        break;
    }
    if (IsDigit(c))
        return ParseNumber(false);
    if (IsNameStart(c))
        return ParseIdentifier(Flags);
    // Fail throws, so nothing is returned here.
    Fail(exprtext::badCharacter, P);
}

// Loops while a postfix symbol follows. Trace (x^2)^3: the group yields x² and RoundGroup is true,
// so KeepGroupBrackets brackets it, and 3 becomes the superscript of a new index over that
// bracket.
void TExprBuilder::ParsePostfix(ExprRow &Result, int &Flags, bool RoundGroup)
{
    int own = 0;
    // Only the first postfix symbol stands right after the group.
    for (;; RoundGroup = false) {
        const QChar c = Cur();
        if (c == u'!') {
            ++P;
            BracketIfChain(Result);
            Append(Result, std::make_unique<TExprSimple>(QStringLiteral("!")));
        } else if (c == u'^' || c == u'_') {
            // Scripts wrap the factor read so far: each one counts as a level of nesting.
            Nest();
            ++P;
            ExprRow script;
            if (c == u'^') {
                script = ParseFactor(own);
            } else {
                PostSymbolsOff off(PostSymbols);
                script = ParseFactor(own);
            }
            // A bracketed script of several objects drops its brackets: x^(a+b) shows a+b raised.
            if (auto *argument = dynamic_cast<TExprArgument *>(script.get()))
                argument->RemoveBrackets();
            if (RoundGroup)
                KeepGroupBrackets(Result, c == u'^' ? 2 : 1);
            BracketIfChain(Result);
            if (c == u'^') {
                Result = AddSuperscript(std::move(Result), std::move(script));
                // Only a superscript marks the result compound; a subscript keeps the flags.
                Flags = kFlagCompound;
            } else {
                Result = AddSubscript(std::move(Result), std::move(script));
            }
        } else if (c == u'`') {
            Nest();
            qint64 strokes = 0;
            // A run of backquotes counts as one prime group, clamped by ClampRepeatCount.
            for (; Cur() == u'`'; ++P)
                ++strokes;
            if (RoundGroup)
                KeepGroupBrackets(Result, 2);
            BracketIfChain(Result);
            Result = AddSuperscript(std::move(Result), std::make_unique<TExprStrokes>(ClampRepeatCount(strokes)));
        } else {
            return;
        }
    }
}

ExprRow TExprBuilder::ParseNumber(bool ExpForm)
{
    long double value = 0;
    // ScanNumber returns how many characters it used; an infinite value fails at the number's
    // start.
    const int length = ScanNumber(QStringView(S).mid(P - 1), value);
    if (!std::isfinite(value))
        Fail(exprtext::numberTooLarge, P);
    P += length;
    return std::make_unique<TExprNumber>(value, ExpForm);
}

ExprRow TExprBuilder::ParseIdentifier(int &Flags)
{
    QString name(Cur());
    // Takes the longest run of letters and digits. A following "(" or "!(" makes the name a
    // function call that must close with ")".
    for (++P; IsNameChar(Cur()); ++P)
        name += Cur();
    if (Cur() == u'(' || Cur() == fold::forcedRound) {
        const bool forced = Cur() == fold::forcedRound;
        ++P;
        ExprRow result = ParseFunction(name, Flags, forced);
        Expect(u')', exprtext::roundExpected);
        return result;
    }
    // With VarAutoIndex on, x12 becomes x with the integer 12 as its subscript.
    const QString digits = VarAutoIndex ? SplitTrailingDigits(name) : QString();
    ExprRow symbol = NamedSymbol(name);
    if (digits.isEmpty())
        return symbol;
    // The index goes on the name; what the name brings after it (the space after CONST) follows.
    auto index = std::make_unique<TExprNumber>(StrToInt(digits), false);
    ExprRow rest(symbol->CutOff());
    ExprRow result = std::make_unique<TExprIndex>(symbol.release(), index.release(), nullptr);
    Append(result, std::move(rest));
    return result;
}

ExprRow TExprBuilder::ParseFunction(const QString &Name, int &Flags, bool Forced)
{
    // Keywords are found by the Latin-uppercased name and build their own objects from arguments
    // read as their table row directs. Only a compound keyword sets flags.
    Flags = 0;
    if (const KeywordRow *keyword = FindKeyword(UpperLatin(Name))) {
        KeywordCall call{Name, Forced, ReadArguments(keyword->args)};
        ExprRow result = keyword->build(call);
        if (keyword->compound)
            Flags = kFlagCompound;
        return result;
    }
    // Any other name takes one argument list read as lkRow with commas allowed.
    auto argument = std::make_unique<TExprArgument>(ParseList(lkRow, true).release());
    if (Forced)
        argument->SetBrackets();
    QString name = Name;
    // With FuncAutoIndex on, f2(x) is split into f and 2. Since "f" has no Greek code, it becomes
    // TExprFunc with a variable head, and AddSubscript wraps that head in an index, giving f₂(x).
    // A Greek name takes its symbol as the head.
    const QString digits = FuncAutoIndex ? SplitTrailingDigits(name) : QString();
    const int code = GreekCode(name);
    ExprRow result;
    if (code == 0)
        result = std::make_unique<TExprFunc>(name, argument.release());
    else
        result = std::make_unique<TExprCommonFunc>(GreekSymbol(code).release(), argument.release());
    if (digits.isEmpty())
        return result;
    return AddSubscript(std::move(result), std::make_unique<TExprNumber>(DecimalToReal(digits), false));
}

} // namespace qv
