#pragma once
// A small JSON model for texts that must keep what a Qt JSON document would not: the order of an
// object's members (duplicates included) and the exact text of numbers. Texts are UTF-16
// (QString) throughout, so lone surrogates pass through unchanged.

#include <QString>

#include <vector>

namespace qv {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, False, True, Number, String, Array, Object };

    Kind kind = Kind::Null;
    QString text;                      // a string's content, or a number's text as written
    std::vector<JsonValue> items;      // an array's elements
    std::vector<JsonMember> members;   // an object's members, in the order of the text

    static JsonValue string(QString value);
    static JsonValue array();
    static JsonValue object();

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }

    // The value taken as text, as the run-time library's value text: a string's content, a
    // number's text, "true", "false" or "null"; an array or object gives the empty text.
    QString valueText() const;
};

struct JsonMember {
    QString key;
    JsonValue value;
};

// The value as compact JSON (no blanks, no line breaks). In strings only the double quote, the
// backslash and U+0000..U+001F are escaped; \b \f \n \r \t where they exist, else \u00XX.
QString toJson(const JsonValue &value);

// The one-letter escapes: the character a letter after a backslash stands for, 0 for none ('/'
// included, which the writer never escapes), and the letter the writer uses for a character.
char16_t jsonUnescape(char16_t letter);
char16_t jsonEscapeLetter(char16_t c);
void appendJsonString(QString &out, const QString &text);

} // namespace qv
