#pragma once
// The formula language's syntax error: a fixed Russian text followed directly by the position
// of the fault, a 1-based index into the folded text (each folded operator counts as one
// character). The texts are the constants below, so tests compare messages exactly.

#include "platform/core/errors.h"

namespace qv {

class EIncorrectExpr : public Error {
public:
    // The message is Text followed by Position; a Position of 0 adds nothing.
    EIncorrectExpr(const QString &Text, int Position);

    // 1-based index into the folded text, 0 for a message without one.
    int Position() const { return m_position; }

private:
    int m_position;
};

namespace exprtext {
inline const QString badCharacter = QStringLiteral("Недопустимый символ в позиции ");
inline const QString digitExpected = QStringLiteral("Ожидается цифра в позиции ");
inline const QString roundExpected = QStringLiteral("Ожидается \")\" в позиции ");
inline const QString squareExpected = QStringLiteral("Ожидается \"]\" в позиции ");
inline const QString curlyExpected = QStringLiteral("Ожидается \"}\" в позиции ");
inline const QString barExpected = QStringLiteral("Ожидается \"|\" в позиции ");
inline const QString commaExpected = QStringLiteral("Ожидается \",\" в позиции ");
inline const QString numberExpected = QStringLiteral("Ожидается число в позиции ");
inline const QString openBracketExpected = QStringLiteral("Ожидается знак открывающей скобки в позиции ");
inline const QString closeBracketExpected = QStringLiteral("Ожидается знак закрывающей скобки в позиции ");
inline const QString unfinishedString = QStringLiteral("Незавершённая строка");
// Our own limits: a number no 80-bit real holds, formulas nested, long or laborious beyond the
// parser's fixed caps.
inline const QString numberTooLarge = QStringLiteral("Слишком большое число в позиции ");
inline const QString nestedTooDeep = QStringLiteral("Слишком глубокая вложенность в позиции ");
inline const QString formulaTooLong = QStringLiteral("Слишком длинная формула в позиции ");
inline const QString formulaTooComplex = QStringLiteral("Слишком сложная формула в позиции ");
} // namespace exprtext

} // namespace qv
