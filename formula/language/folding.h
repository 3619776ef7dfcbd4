#pragma once
// Folding: the first step of reading a formula text. Operators of two or three characters are
// replaced by single characters with the codes 1 to 20, which the grammar reads; " & " becomes
// "&". The text is scanned once from the left; at each position the first form of the table
// that matches is taken, with no longest match and no backtracking ("<<=" is "≪" then "=").
// A code character typed or pasted directly means the same as the operator it stands for.

#include <QString>

namespace qv {

namespace fold {
inline constexpr char16_t notEqual = 1;       // "<>"
inline constexpr char16_t greaterEqual = 2;   // ">="
inline constexpr char16_t lessEqual = 3;      // "<="
inline constexpr char16_t muchGreater = 4;    // ">>"
inline constexpr char16_t muchLess = 5;       // "<<"
inline constexpr char16_t arrow = 6;          // "->"
inline constexpr char16_t approx = 7;         // "~~"
inline constexpr char16_t plusMinus = 8;      // "+-"
inline constexpr char16_t minusPlus = 9;      // "-+"
inline constexpr char16_t identical = 10;     // "=="
inline constexpr char16_t divide = 11;        // "/+"
inline constexpr char16_t times = 12;         // "*+"
inline constexpr char16_t ellipsis = 13;      // "..."
inline constexpr char16_t greaterSim = 14;    // ">~"
inline constexpr char16_t lessSim = 15;       // "<~"
inline constexpr char16_t inlineSlash = 16;   // "//"
inline constexpr char16_t forcedRound = 17;   // "!("
inline constexpr char16_t middleDot = 18;     // "*."
inline constexpr char16_t juxtapose = 19;     // "**"
inline constexpr char16_t simEqual = 20;      // "=~"
inline constexpr char16_t lastCode = 20;
} // namespace fold

QString FoldOperators(const QString &Text);

// Where a position of the folded text (1-based, as syntax errors name it) lies in the typed
// text: the number of typed characters before it; past the end, the typed text's length.
int TypedOffset(const QString &Text, int FoldedPosition);

// The typed form of a code 1 to 20 (for showing a text that folding went through); empty for
// any other character.
QString UnfoldedForm(char16_t code);

} // namespace qv
