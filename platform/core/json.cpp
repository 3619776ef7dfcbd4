/*
 * Builds JSON values and writes them back as compact text. One table of one-letter escapes serves
 * both the writer and the parser's unescaping.
 */
#include "platform/core/json.h"

namespace qv {

JsonValue JsonValue::string(QString value)
{
    JsonValue v;
    v.kind = Kind::String;
    v.text = std::move(value);
    return v;
}

JsonValue JsonValue::array()
{
    JsonValue v;
    v.kind = Kind::Array;
    return v;
}

JsonValue JsonValue::object()
{
    JsonValue v;
    v.kind = Kind::Object;
    return v;
}

QString JsonValue::valueText() const
{
    switch (kind) {
    case Kind::String:
    case Kind::Number: return text;
    case Kind::True: return QStringLiteral("true");
    case Kind::False: return QStringLiteral("false");
    case Kind::Null: return QStringLiteral("null");
    case Kind::Array:
    case Kind::Object: break;
    }
    return {};
}

namespace {
struct ShortEscape {
    char16_t character;
    char16_t letter;
};
// Each row pairs a character with the letter after its backslash. jsonUnescape scans the letter
// column and jsonEscapeLetter scans the character column.
constexpr ShortEscape kShortEscapes[] = {
    {u'"', u'"'}, {u'\\', u'\\'}, {u'\b', u'b'}, {u'\f', u'f'}, {u'\n', u'n'}, {u'\r', u'r'}, {u'\t', u't'},
};
} // namespace

char16_t jsonUnescape(char16_t letter)
{
    if (letter == u'/')
        return u'/';
    for (const ShortEscape &e : kShortEscapes) {
        if (e.letter == letter)
            return e.character;
    }
    // 0 means no escape. No row holds 0 in either column, so it cannot be mistaken for a match.
    return 0;
}

char16_t jsonEscapeLetter(char16_t c)
{
    for (const ShortEscape &e : kShortEscapes) {
        if (e.character == c)
            return e.letter;
    }
    return 0;
}

void appendJsonString(QString &out, const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    out += u'"';
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (const char16_t letter = jsonEscapeLetter(u)) {
            out += u'\\';
            out += QChar(letter);
        } else if (u < 0x20) {
            out += u"\\u00";
            out += QLatin1Char(hex[u >> 4]);
            out += QLatin1Char(hex[u & 0xF]);
        } else {
            // Every other character, surrogates and U+007F included, is written as it is.
            out += c;
        }
    }
    out += u'"';
}

static void appendJson(QString &out, const JsonValue &value)
{
    switch (value.kind) {
    case JsonValue::Kind::Null: out += u"null"; break;
    case JsonValue::Kind::False: out += u"false"; break;
    case JsonValue::Kind::True: out += u"true"; break;
    // A number's stored text is written unchecked.
    case JsonValue::Kind::Number: out += value.text; break;
    case JsonValue::Kind::String: appendJsonString(out, value.text); break;
    case JsonValue::Kind::Array:
        out += u'[';
        // Commas go only between elements, so an empty array is written as [].
        for (size_t i = 0; i < value.items.size(); ++i) {
            if (i)
                out += u',';
            appendJson(out, value.items[i]);
        }
        out += u']';
        break;
    case JsonValue::Kind::Object:
        out += u'{';
        for (size_t i = 0; i < value.members.size(); ++i) {
            if (i)
                out += u',';
            appendJsonString(out, value.members[i].key);
            out += u':';
            appendJson(out, value.members[i].value);
        }
        out += u'}';
        break;
    }
}

QString toJson(const JsonValue &value)
{
    QString out;
    appendJson(out, value);
    return out;
}

} // namespace qv
