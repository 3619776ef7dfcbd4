#pragma once
// The formula language parser: turns the one-line text an author types (x^2, Summa(a_i,i=1,n),
// Case(x,x>=0,-x,x<0)) into a tree of formula objects, or raises EIncorrectExpr with the
// position of the fault.
//
// The text is first folded (operators of two or three characters become one code character)
// and a blank is appended. A recursive-descent reader with one character of look-ahead and no
// separate tokenizer then reads it level by level:
//   list      relations joined by "&" (nothing between) or "," (a comma and a space)
//   relation  sums joined by relation signs (= < > ~ and the folded ones)
//   sum       products joined by + - ± ∓
//   product   factors joined by * / and the visible product signs; "/" factors make a fraction
//   factor    prefix signs, brackets, numbers, names, "_" (an arrow over the factor), followed by
//             the postfix symbols "!", "^", "_" and "`"
// Blanks are not skipped: apart from texts and the blanks after a comma, a blank ends the
// formula. Whatever follows the first complete formula is ignored.
//
// Every level returns a row (see exprrow.h). The function keywords are rows of the table in
// functiontable.h.
//
// Fixed caps keep every text bounded: the folded text may hold kMaxFormulaLength characters,
// factors may nest kMaxNesting deep, and one text may read at most kMaxFactorReads factors
// (arguments read twice double their cost, so nesting them could otherwise take forever).

#include "formula/objects/exprrow.h"
#include "formula/language/functiontable.h"

#include <QString>

namespace qv {

class TExprBuilder {
public:
    static constexpr int kMaxFormulaLength = 4096;
    static constexpr int kMaxNesting = 64;
    static constexpr int kMaxFactorReads = 8 * kMaxFormulaLength;
    // The digits of a function's automatic index then always fit an 80-bit real (up to 10^4932).
    static_assert(kMaxFormulaLength < 4900);

    TExprBuilder() = default;

    // Parses a formula text into one object that owns the whole formula; the caller owns it.
    // Raises EIncorrectExpr on a syntax error, and the platform's ConvertError for a variable's
    // automatic index beyond the 32-bit range. Nothing built for a failed text remains.
    TExprClass *BuildExpr(const QString &Expr);

    // Trailing digits of a generic function's name become a subscript: f1(x) is f₁(x).
    bool FuncAutoIndex = true;
    // Trailing digits of any other name become a subscript: x12 is x₁₂.
    bool VarAutoIndex = true;
    // After a factor, "!", "^", "_" and "`" are read; off only while a subscript is read.
    bool PostSymbols = true;

private:
    // The character at position p (1-based) of the folded text; a blank past its end.
    QChar At(int p) const;
    QChar Cur() const { return At(P); }
    int LastPos() const { return int(S.size()); }
    [[noreturn]] void Fail(const QString &text, int position) const;
    void Expect(QChar closing, const QString &text);
    // One more level of nesting; beyond kMaxNesting the text is refused.
    void Nest();

    ExprRow ParseList(int Kind, bool CommaAllowed);
    ExprRow ParseRelation(int &Flags);
    ExprRow ParseSum(int &Flags);
    ExprRow ParseProduct(int &Flags);
    ExprRow ParseFactor(int &Flags);
    ExprRow ParsePrefixed(int &Flags);
    // RoundGroup: Result is what a "(...)" group enclosed.
    void ParsePostfix(ExprRow &Result, int &Flags, bool RoundGroup);
    ExprRow ParseIdentifier(int &Flags);
    ExprRow ParseFunction(const QString &Name, int &Flags, bool Forced);
    ExprRow ParseNumber(bool ExpForm);

    // Keyword arguments (exprbuilderargs.cpp).
    std::vector<Arg> ReadArguments(const std::vector<ArgSpec> &specs);
    Arg ReadArgument(const ArgSpec &spec);
    qint32 ReadCount(bool required);
    long double ReadReal();
    QString ReadText();
    void ReadBracketPair(Arg &arg);
    bool SkipComma();
    void ExpectComma();

    int P = 0;
    QString S;
    int Depth = 0;
    int FactorReads = 0;
};

} // namespace qv
