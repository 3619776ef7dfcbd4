#pragma once
// Parser of JSON text with the run-time library's rules: inside strings it decodes \" \\ \/ \b \f
// \n \r \t and \uXXXX (hex digits of either case) and takes every other character as it is, raw
// control characters included; any other escape and any syntax error fails. Blanks, tabs and line
// breaks may stand between tokens; nothing but them may follow the value.

#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace qv {

class JsonParseError : public Error {
public:
    enum class Reason {
        UnexpectedEnd,        // the text ends inside a value
        UnexpectedCharacter,  // a character that cannot stand here
        BadEscape,            // a backslash sequence the parser does not know
        TooDeep,              // arrays and objects nested deeper than kMaxJsonDepth
        TrailingText,         // something other than blanks after the value
    };
    JsonParseError(Reason reason, qsizetype position);
    Reason reason() const { return m_reason; }
    qsizetype position() const { return m_position; }   // in UTF-16 code units from the start

private:
    Reason m_reason;
    qsizetype m_position;
};

// Arrays and objects deeper than this fail instead of exhausting the stack.
inline constexpr int kMaxJsonDepth = 200;

JsonValue parseJson(const QString &text);   // throws JsonParseError

} // namespace qv
