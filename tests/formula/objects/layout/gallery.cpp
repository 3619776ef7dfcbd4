/*
 * Builds a fixed list of named formulas that combine the layout objects: each entry pairs a name
 * with a lambda that builds its expression tree from the shorthand builders below. The list is
 * built once, on the first call to GalleryFormulas, through a function-local static, and every
 * later call returns the same list by const reference. Because entries hold lambdas rather than
 * trees, each call of a lambda allocates a fresh tree with new, so the same formula can be built
 * and placed more than once.
 */
#include "gallery.h"

#include "layoutbox.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprbase.h"
#include "formula/objects/exprbracketed.h"
#include "formula/objects/exprcap.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprextsymbol.h"
#include "formula/objects/exprfunc.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/exprnumber.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprroot.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprvar.h"

namespace qv::test {

namespace {

// Each builder allocates a new object and returns the raw pointer, which is passed straight into
// the enclosing constructor.
TExprClass *V(const char *name) { return new TExprVar(QString::fromUtf8(name)); }
TExprClass *N(long double value) { return new TExprNumber(value, false); }
TExprClass *Sign(char16_t code) { return new TExprSign(code); }
TExprClass *Sym(char16_t code) { return new TExprExtSymbol(code); }
// Plus, Minus and Eq are TExprSign objects for the given character code.
TExprClass *Plus() { return Sign(signPlus); }
TExprClass *Minus() { return Sign(signMinus); }
TExprClass *Eq() { return Sign(u'='); }
TExprClass *Frac(TExprClass *num, TExprClass *den) { return new TExprRatio(num, den); }
TExprClass *Sqrt(TExprClass *radicand, TExprClass *degree = nullptr) { return new TExprRoot(radicand, degree); }
// TExprIndex takes base, subscript, then superscript; nullptr leaves that script out.
TExprClass *Pow(TExprClass *base, TExprClass *sup) { return new TExprIndex(base, nullptr, sup); }
TExprClass *Sub(TExprClass *base, TExprClass *sub) { return new TExprIndex(base, sub, nullptr); }
TExprClass *SubSup(TExprClass *base, TExprClass *sub, TExprClass *sup) { return new TExprIndex(base, sub, sup); }
// TExprBase shows brackets only around more than one member, while TExprRound always shows them.
TExprClass *Group(TExprClass *row) { return new TExprBase(row); }
TExprClass *Parens(TExprClass *row) { return new TExprRound(row); }
TExprClass *Enclose(TExprClass *row, TExprBracket left, TExprBracket right)
{
    return new TExprBracketed(row, left, right);
}
TExprClass *Arg(TExprClass *row) { return new TExprArgument(row); }
// Func wraps its argument in TExprArgument, so brackets depend on content and head: plain sin x
// goes without, sin of x + 1 gets them.
TExprClass *Func(const char *name, TExprClass *arg) { return new TExprFunc(QString::fromUtf8(name), Arg(arg)); }
// count defaults to 1 and is passed on to TExprCap; the gallery uses 2 and 3 with ecPoints.
TExprClass *Accent(TExprClass *son, TExprCapStyle style, int count = 1) { return new TExprCap(son, style, count); }
// A row standing where one object goes (a numerator, a radicand, a script, an accented part).
TExprClass *C(std::initializer_list<TExprClass *> row) { return new TExprChain(Row(row)); }
// A comma of a list is followed by a space of 7 WX.
TExprClass *ListComma() { return Row({new TExprComma(), new TExprSpace(7)}); }

const char16_t kArrow = 0x2192;
const char16_t kLessEq = 0x2264;
const char16_t kAlpha = 0x03B1;
const char16_t kBeta = 0x03B2;
const char16_t kPi = 0x03C0;
const char16_t kInfinity = 0x221E;

// Each lambda runs only when a test calls it, never while the list is built.
QVector<GalleryFormula> Build()
{
    return {
        {"fraction_in_root_in_brackets_with_scripts",
         [] {
             // The square brackets carry both scripts, so k and 2 attach to the bracketed row,
             // whose root holds a fraction of two accented variables.
             return SubSup(Enclose(Row({Sqrt(Frac(Accent(V("x"), ecLine), Accent(V("y"), ecCap))), Plus(), N(1)}),
                                   ebSquare, ebSquare),
                           V("k"), N(2));
         }},
        {"cube_root_with_degree", [] { return Sqrt(C({Pow(V("x"), N(3)), Plus(), N(1)}), N(3)); }},
        {"continued_fraction",
         [] { return Frac(N(1), C({N(1), Plus(), Frac(N(1), C({N(1), Plus(), Frac(N(1), V("x"))}))})); }},
        {"brace_system_left_only",
         [] { return Enclose(Row({V("x"), Eq(), Frac(C({V("a"), Plus(), V("b")}), N(2))}), ebFigure, ebNone); }},
        {"brace_set",
         [] {
             // ListComma puts a 7-WX space after each comma, and curly braces close the list on
             // both sides.
             return Enclose(Row({N(1), ListComma(), N(2), ListComma(), Sym(metrics::kEllipsis), ListComma(), V("n")}),
                            ebFigure, ebFigure);
         }},
        {"second_derivative", [] { return new TExprCommonFunc(C({V("f"), new TExprStrokes(2)}), Arg(V("x"))); }},
        {"sine_plain_and_split_argument",
         [] { return Row({Func("sin", V("x")), Plus(), Func("sin", Row({V("x"), Plus(), N(1)}))}); }},
        {"logarithm_with_base",
         [] { return new TExprCommonFunc(Sub(new TExprFuncName(QStringLiteral("log")), N(2)), Arg(V("x"))); }},
        {"indexed_function", [] { return new TExprCommonFunc(Sub(V("f"), V("n")), Arg(V("x"))); }},
        {"limit_of_ratio",
         [] {
             // The lim head takes a chain as its condition, and the argument is a single fraction
             // of sin x over x.
             return new TExprCommonFunc(new TExprLim(C({V("x"), Sign(kArrow), N(0)})),
                                        Arg(Frac(Func("sin", V("x")), V("x"))));
         }},
        {"limit_to_infinity_with_power",
         [] {
             // Group around 1 + 1/n has more than one member, so it shows brackets before the
             // exponent n is attached.
             return new TExprCommonFunc(new TExprLim(C({V("n"), Sign(kArrow), Sym(kInfinity)})),
                                        Arg(Pow(Group(Row({N(1), Plus(), Frac(N(1), V("n"))})), V("n"))));
         }},
        {"value_at_point",
         [] { return new TExprAtValue(Frac(C({V("d"), V("f")}), C({V("d"), V("x")})), C({V("x"), Eq(), N(0)})); }},
        {"value_at_point_of_short_expression",
         [] { return new TExprAtValue(V("F"), C({V("x"), Eq(), Frac(Sym(kPi), N(2))})); }},
        {"five_accents",
         [] {
             // One variable under each of five accent styles, the last over a two-letter chain.
             return Row({Accent(V("a"), ecVector), Plus(), Accent(V("x"), ecPoints, 2), Plus(), Accent(V("A"), ecCap),
                         Plus(), Accent(V("n"), ecTilde), Plus(), Accent(C({V("A"), V("B")}), ecLine)});
         }},
        {"accents_over_signs_and_ellipsis",
         [] {
             // Accents over signs and an ellipsis rather than letters.
             return Row({V("a"), Accent(Plus(), ecVector), V("b"), Accent(Sym(metrics::kEllipsis), ecPoints, 3),
                         Accent(Eq(), ecTilde), V("c")});
         }},
        {"moduli",
         [] {
             // Bar brackets on both sides of x - y, of x and of y.
             return Row({Enclose(Row({V("x"), Minus(), V("y")}), ebModule, ebModule), Sign(kLessEq),
                         Enclose(V("x"), ebModule, ebModule), Plus(), Enclose(V("y"), ebModule, ebModule)});
         }},
        {"nested_brackets",
         [] {
             // Three bracket kinds nested: round outside, then square, then curly around a
             // fraction.
             return Parens(Enclose(Enclose(Frac(V("a"), C({V("b"), Plus(), N(1)})), ebFigure, ebFigure), ebSquare,
                                   ebSquare));
         }},
        {"exponential_of_fraction", [] { return Pow(V("e"), C({Minus(), Frac(Pow(V("x"), N(2)), N(2))})); }},
        {"scripts_on_both_sides",
         [] {
             // Both scripts at once, the second with a compound subscript.
             return Row({SubSup(V("x"), V("i"), N(2)), Plus(), SubSup(V("y"), C({V("i"), Plus(), N(1)}), V("n"))});
         }},
        {"number_with_exponent_over_root",
         [] {
             // 0.0015 is built with true, unlike N, over a root of a sum of squares.
             return Frac(new TExprNumber(0.0015L, true),
                         Sqrt(C({Pow(Sym(kAlpha), N(2)), Plus(), Pow(Sym(kBeta), N(2))})));
         }},
        {"accent_over_bracketed_sum", [] { return Pow(Accent(Parens(Row({V("a"), Plus(), V("b")})), ecLine), N(2)); }},
    };
}

} // namespace

// Returns the same list on every call; C++ initialises the local static only once, even with
// concurrent callers.
const QVector<GalleryFormula> &GalleryFormulas()
{
    static const QVector<GalleryFormula> formulas = Build();
    return formulas;
}

} // namespace qv::test
