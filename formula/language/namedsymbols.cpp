/*
 * Maps a typed name to the formula object it stands for. NamedSymbol tries GreekCode first, then
 * the word table, and finally falls back to a variable or upright text. Both lookups compare
 * UpperLatin of the name with upper-case keys, so case is ignored for Latin letters. The two
 * hashes are built once from the arrays on first use. GreekCode returns either a character code or
 * one of the two small sentinels, kGreekPlambda and kGreekNabla, which GreekSymbol turns into
 * their own objects rather than characters.
 */
#include "formula/language/namedsymbols.h"

#include "formula/objects/exprasterix.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprempty.h"
#include "formula/objects/exprextsymbol.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprvar.h"

#include <QHash>
#include <array>

namespace qv {

namespace {

struct GreekLetter {
    QLatin1StringView name;
    int code;
};

// Capital codes; 930 (a final sigma has no capital) is skipped.
const std::array<GreekLetter, 24> kGreek = {{
    {QLatin1StringView("ALPHA"), 913},   {QLatin1StringView("BETA"), 914},   {QLatin1StringView("GAMMA"), 915},
    {QLatin1StringView("DELTA"), 916},   {QLatin1StringView("EPSILON"), 917}, {QLatin1StringView("ZETA"), 918},
    {QLatin1StringView("ETA"), 919},     {QLatin1StringView("THETA"), 920},  {QLatin1StringView("IOTA"), 921},
    {QLatin1StringView("KAPPA"), 922},   {QLatin1StringView("LAMBDA"), 923}, {QLatin1StringView("MU"), 924},
    {QLatin1StringView("NU"), 925},      {QLatin1StringView("XI"), 926},     {QLatin1StringView("OMICRON"), 927},
    {QLatin1StringView("PI"), 928},      {QLatin1StringView("RHO"), 929},    {QLatin1StringView("SIGMA"), 931},
    {QLatin1StringView("TAU"), 932},     {QLatin1StringView("UPSILON"), 933}, {QLatin1StringView("PHI"), 934},
    {QLatin1StringView("CHI"), 935},     {QLatin1StringView("PSI"), 936},    {QLatin1StringView("OMEGA"), 937},
}};

// Small letters lie 32 codes above their capitals.
constexpr int kSmallGreekOffset = 32;

constexpr char16_t kInfinity = 8734;
constexpr char16_t kMinus = 8722;
constexpr int kConstSpace = 3;

// A word and the function that builds its object; each maker receives the name as typed, and only
// CONST uses it.
struct NamedSymbolRow {
    QLatin1StringView name;
    ExprRow (*make)(const QString &typed);
};

const std::array<NamedSymbolRow, 11> kNamedSymbols = {{
    {QLatin1StringView("INF"), [](const QString &) -> ExprRow { return std::make_unique<TExprExtSymbol>(kInfinity); }},
    {QLatin1StringView("PLANK"), [](const QString &) -> ExprRow { return std::make_unique<TExprPlank>(); }},
    {QLatin1StringView("NIL"), [](const QString &) -> ExprRow { return std::make_unique<TExprClass>(); }},
    {QLatin1StringView("COMMA"), [](const QString &) -> ExprRow { return std::make_unique<TExprComma>(); }},
    {QLatin1StringView("CONST"),
     [](const QString &typed) -> ExprRow {
         // CONST shows the name in the case it was typed, followed by a space object.
         ExprRow row = std::make_unique<TExprSimple>(typed);
         Append(row, std::make_unique<TExprSpace>(kConstSpace));
         return row;
     }},
    {QLatin1StringView("ASTERIX"), [](const QString &) -> ExprRow { return std::make_unique<TExprAsterix>(); }},
    {QLatin1StringView("MINUS"), [](const QString &) -> ExprRow { return std::make_unique<TExprExtSymbol>(kMinus); }},
    {QLatin1StringView("PARALLEL"), [](const QString &) -> ExprRow { return std::make_unique<TExprSign>(signParallel); }},
    {QLatin1StringView("PERPENDICULAR"),
     [](const QString &) -> ExprRow { return std::make_unique<TExprSign>(signPerpendicular); }},
    {QLatin1StringView("ANGLE"), [](const QString &) -> ExprRow { return std::make_unique<TExprSign>(signAngle); }},
    {QLatin1StringView("EMPTY"), [](const QString &) -> ExprRow { return std::make_unique<TExprEmpty>(); }},
}};

bool IsLatinLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

QString UpperLatin(const QString &Name)
{
    QString upper = Name;
    for (QChar &c : upper) {
        // Only ASCII a to z are shifted, so names in other scripts keep their letters and cannot
        // match the Latin keys.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

int GreekCode(const QString &Name)
{
    const QString upper = UpperLatin(Name);
    // These two are checked before the table and return sentinels, so the case of their first
    // letter has no effect.
    if (upper == QLatin1StringView("PLAMBDA"))
        return kGreekPlambda;
    if (upper == QLatin1StringView("NABLA"))
        return kGreekNabla;
    static const QHash<QString, int> capitals = [] {
        QHash<QString, int> map;
        for (const GreekLetter &letter : kGreek)
            map.insert(letter.name, letter.code);
        return map;
    }();
    // A missing name yields the hash's default 0, which no entry uses, so 0 means not a Greek
    // name.
    const int capital = capitals.value(upper);
    if (capital == 0)
        return 0;
    // Only the first character decides the case: "alpha" gives 913 + 32 = 945, "Alpha" and "ALPHA"
    // give 913, and "aLPHA" gives 945.
    return !Name.isEmpty() && Name[0] >= u'a' && Name[0] <= u'z' ? capital + kSmallGreekOffset : capital;
}

ExprRow GreekSymbol(int Code)
{
    // The sentinels 1 and 2 lie far below every letter code in the table, so they cannot be
    // mistaken for a letter.
    if (Code == kGreekPlambda)
        return std::make_unique<TExprLambda>();
    if (Code == kGreekNabla)
        return std::make_unique<TExprNabla>();
    // Any other code is taken as a single UTF-16 unit.
    return std::make_unique<TExprExtSymbol>(char16_t(Code));
}

ExprRow NamedSymbol(const QString &Name)
{
    // A Greek name wins over both the word table and the variable fallback.
    if (const int code = GreekCode(Name))
        return GreekSymbol(code);
    static const QHash<QString, ExprRow (*)(const QString &)> makers = [] {
        QHash<QString, ExprRow (*)(const QString &)> map;
        for (const NamedSymbolRow &row : kNamedSymbols)
            map.insert(row.name, row.make);
        return map;
    }();
    // An unknown word yields a null function pointer from value(), which fails the test.
    if (const auto make = makers.value(UpperLatin(Name)))
        return make(Name);
    // A Latin first letter makes a variable; anything else, including an empty name, becomes
    // upright text.
    if (!Name.isEmpty() && IsLatinLetter(Name[0]))
        return std::make_unique<TExprVar>(Name);
    return std::make_unique<TExprSimple>(Name);
}

} // namespace qv
