// Reading the arguments of function keywords: expressions, integers, reals, texts and bracket
// pairs, separated by commas.

#include "formula/language/exprbuilder.h"

#include "formula/language/folding.h"
#include "formula/language/incorrectexpr.h"
#include "formula/language/literalscan.h"

#include <cmath>

namespace qv {

namespace {

// Folding went through the texts of STRING and ANGLE too; they show operators as typed.
QString Unfolded(const QString &text)
{
    // Each code character 1 to 20 is replaced by the operator it was folded from, so STRING(a<=b)
    // shows "a<=b" rather than a code character; other characters are copied as they are.
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const QString typed = UnfoldedForm(c.unicode());
        shown += typed.isEmpty() ? QString(c) : typed;
    }
    return shown;
}

struct BracketChar {
    char16_t c;
    TExprBracket kind;
};

// The character '0' names no bracket on its side, and '|' serves as both a left and a right
// bracket.
constexpr BracketChar kLeftBrackets[] = {
    {u'(', ebRound}, {u'[', ebSquare}, {u'{', ebFigure}, {u'|', ebModule}, {u'0', ebNone},
};
constexpr BracketChar kRightBrackets[] = {
    {u')', ebRound}, {u']', ebSquare}, {u'}', ebFigure}, {u'|', ebModule}, {u'0', ebNone},
};

template <size_t N>
bool FindBracket(const BracketChar (&table)[N], QChar c, TExprBracket &kind)
{
    for (const BracketChar &b : table) {
        if (b.c == c.unicode()) {
            kind = b.kind;
            return true;
        }
    }
    return false;
}

} // namespace

// Moves past a comma and the blanks after it, and leaves P where it is when P is not on a comma.
// The blank loop stops at LastPos.
bool TExprBuilder::SkipComma()
{
    if (Cur() != u',')
        return false;
    ++P;
    while (P < LastPos() && Cur() == u' ')
        ++P;
    return true;
}

void TExprBuilder::ExpectComma()
{
    if (!SkipComma())
        Fail(exprtext::commaExpected, P);
}

// The first spec is read with no comma before it, even when it is optional. Once an optional
// argument finds no comma, every later spec, required or not, gets an absent entry holding its
// default. A repeated spec keeps reading while commas follow, so args can hold more entries than
// there are specs: MATRIX(2,2,a,b,c,d) yields six.
std::vector<Arg> TExprBuilder::ReadArguments(const std::vector<ArgSpec> &specs)
{
    std::vector<Arg> args;
    bool leftOut = false;
    for (size_t i = 0; i < specs.size(); ++i) {
        const ArgSpec &spec = specs[i];
        if (i > 0 && !leftOut) {
            if (!spec.optional)
                ExpectComma();
            else if (!SkipComma())
                leftOut = true;
        }
        if (leftOut) {
            Arg absent;
            absent.count = spec.byDefault;
            args.push_back(std::move(absent));
            continue;
        }
        args.push_back(ReadArgument(spec));
        while (spec.repeated && SkipComma())
            args.push_back(ReadArgument(spec));
    }
    return args;
}

Arg TExprBuilder::ReadArgument(const ArgSpec &spec)
{
    Arg arg;
    arg.present = true;
    switch (spec.read) {
    case ArgRead::List: {
        // With readTwice, P goes back to the same start and the text is parsed again, giving a
        // second tree separate from the first; P ends where the second reading ends.
        const int start = P;
        arg.obj = ParseList(spec.kind, false);
        if (spec.readTwice) {
            P = start;
            arg.second = ParseList(spec.kind, false);
        }
        break;
    }
    case ArgRead::Count:
        arg.count = ReadCount(false);
        break;
    case ArgRead::Integer:
        arg.count = ReadCount(true);
        break;
    case ArgRead::Number:
        arg.number = ReadReal();
        break;
    case ArgRead::Text:
        arg.text = ReadText();
        break;
    case ArgRead::BracketPair:
        ReadBracketPair(arg);
        break;
    }
    return arg;
}

qint32 TExprBuilder::ReadCount(bool required)
{
    qint32 value = 0;
    // P is 1-based, so the view starts at index P-1. When no digits are found and required is
    // false, the value is 0 and P does not move.
    const int length = ScanInteger(QStringView(S).mid(P - 1), value);
    if (length == 0 && required)
        Fail(exprtext::numberExpected, P);
    P += length;
    return value;
}

long double TExprBuilder::ReadReal()
{
    long double value = 0;
    const int length = ScanNumber(QStringView(S).mid(P - 1), value);
    if (length == 0)
        Fail(exprtext::numberExpected, P);
    if (!std::isfinite(value))
        Fail(exprtext::numberTooLarge, P);
    P += length;
    return value;
}

// An unquoted text runs up to the next ')', which is left for the caller to read, and it keeps any
// commas and blanks. A quoted text ends at a lone quote, and a doubled quote stands for one quote:
// "a""b" gives a"b. Either form fails with position 0 when the text ends first.
QString TExprBuilder::ReadText()
{
    if (Cur() != u'"') {
        const int start = P;
        while (P < LastPos() && Cur() != u')')
            ++P;
        if (P >= LastPos())
            Fail(exprtext::unfinishedString, 0);
        return Unfolded(S.mid(start - 1, P - start));
    }
    QString text;
    for (++P;; ++P) {
        if (P >= LastPos())
            Fail(exprtext::unfinishedString, 0);
        if (Cur() == u'"') {
            if (At(P + 1) != u'"')
                break;
            ++P;
        }
        text += Cur();
    }
    ++P;
    return Unfolded(text);
}

// The two characters follow each other with no comma between them: "[0" is a square left bracket
// with no bracket on the right.
void TExprBuilder::ReadBracketPair(Arg &arg)
{
    if (!FindBracket(kLeftBrackets, Cur(), arg.left))
        Fail(exprtext::openBracketExpected, P);
    ++P;
    if (P >= LastPos())
        Fail(exprtext::unfinishedString, 0);
    if (!FindBracket(kRightBrackets, Cur(), arg.right))
        Fail(exprtext::closeBracketExpected, P);
    ++P;
}

} // namespace qv
