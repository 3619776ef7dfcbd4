/*
 * Builds the syntax error's message, appending the position only when it is positive.
 */
#include "formula/language/incorrectexpr.h"

namespace qv {

EIncorrectExpr::EIncorrectExpr(const QString &Text, int Position)
    : Error(Position > 0 ? Text + QString::number(Position) : Text), m_position(Position)
{
}

} // namespace qv
