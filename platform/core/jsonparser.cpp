/*
 * Parses JSON by recursive descent over the UTF-16 text, with one index m_i shared by every step.
 * parseValue chooses a branch by the first non-blank character, and objects and arrays share
 * parseContainer, which also bounds the depth. Any error throws JsonParseError at the index where
 * parsing stopped. The Parser keeps a pointer into the caller's QString, so that string must
 * outlive it.
 */
#include "platform/core/jsonparser.h"

namespace qv {

static QString reasonText(JsonParseError::Reason reason)
{
    switch (reason) {
    case JsonParseError::Reason::UnexpectedEnd: return text::core::jsonUnexpectedEnd;
    case JsonParseError::Reason::UnexpectedCharacter: return text::core::jsonUnexpectedCharacter;
    case JsonParseError::Reason::BadEscape: return text::core::jsonBadEscape;
    case JsonParseError::Reason::TooDeep: return text::core::jsonTooDeep;
    case JsonParseError::Reason::TrailingText: return text::core::jsonTrailingText;
    }
    // Reached only for a value outside the enum, which gives an empty reason text.
    return {};
}

JsonParseError::JsonParseError(Reason reason, qsizetype position)
    : Error(text::core::jsonErrorFormat.arg(reasonText(reason)).arg(position)),
      m_reason(reason),
      m_position(position)
{
}

namespace {

class Parser {
public:
    explicit Parser(const QString &text) : m_s(text.constData()), m_n(text.size()) {}

    JsonValue parseDocument()
    {
        JsonValue v = parseValue(0);
        skipBlanks();
        // E.g. in "1 2" the value ends at index 1, the blank is skipped, and TrailingText is
        // reported at index 2.
        if (m_i < m_n)
            fail(JsonParseError::Reason::TrailingText);
        return v;
    }

private:
    [[noreturn]] void fail(JsonParseError::Reason reason) const { throw JsonParseError(reason, m_i); }

    bool atEnd() const { return m_i >= m_n; }
    // There is no bounds check here; every caller tests atEnd() first.
    char16_t peek() const { return m_s[m_i].unicode(); }

    void skipBlanks()
    {
        // Only these four characters count as blanks. A form feed between tokens reaches
        // parseNumber and fails there.
        while (!atEnd() && (peek() == u' ' || peek() == u'\t' || peek() == u'\n' || peek() == u'\r'))
            ++m_i;
    }

    void expect(char16_t c)
    {
        skipBlanks();
        if (atEnd())
            fail(JsonParseError::Reason::UnexpectedEnd);
        if (peek() != c)
            fail(JsonParseError::Reason::UnexpectedCharacter);
        ++m_i;
    }

    // Steps over `c` (after blanks) when it is next; tells whether it was.
    bool accept(char16_t c)
    {
        skipBlanks();
        if (!atEnd() && peek() == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    JsonValue parseValue(int depth)
    {
        skipBlanks();
        if (atEnd())
            fail(JsonParseError::Reason::UnexpectedEnd);
        switch (peek()) {
        case u'{': return parseObject(depth + 1);
        case u'[': return parseArray(depth + 1);
        case u'"': return JsonValue::string(parseString());
        case u't': return parseWord(u"true", JsonValue::Kind::True);
        case u'f': return parseWord(u"false", JsonValue::Kind::False);
        case u'n': return parseWord(u"null", JsonValue::Kind::Null);
        // Anything unrecognised is tried as a number. So "x", or the ']' in "[1,]", fails in
        // digits() with UnexpectedCharacter at that character.
        default: return parseNumber();
        }
    }

    // Parses the elements of an array or the members of an object, from its opening bracket to
    // its closing one; `parseItem` reads one and adds it to the value.
    template <typename ParseItem>
    JsonValue parseContainer(JsonValue v, int depth, char16_t close, ParseItem parseItem)
    {
        // The outermost container has depth 1, so 200 nested levels parse. The 201st fails at its
        // own opening bracket, because m_i has not yet moved past it.
        if (depth > kMaxJsonDepth)
            fail(JsonParseError::Reason::TooDeep);
        ++m_i;
        // An empty container closes here. Otherwise each comma leads to one more item, so "[]" and
        // "[1,2]" pass while "[,]" fails at the comma.
        if (accept(close))
            return v;
        do {
            parseItem(v);
        } while (accept(u','));
        expect(close);
        return v;
    }

    JsonValue parseObject(int depth)
    {
        return parseContainer(JsonValue::object(), depth, u'}', [&](JsonValue &v) {
            skipBlanks();
            // A key must be a string, so {a:1} fails with UnexpectedCharacter at the a.
            if (atEnd())
                fail(JsonParseError::Reason::UnexpectedEnd);
            if (peek() != u'"')
                fail(JsonParseError::Reason::UnexpectedCharacter);
            QString key = parseString();
            expect(u':');
            // Members are appended as they are read, so a repeated key adds a second member
            // instead of replacing the first.
            v.members.push_back({std::move(key), parseValue(depth)});
        });
    }

    JsonValue parseArray(int depth)
    {
        return parseContainer(JsonValue::array(), depth, u']',
                              [&](JsonValue &v) { v.items.push_back(parseValue(depth)); });
    }

    JsonValue parseWord(QStringView word, JsonValue::Kind kind)
    {
        for (QChar c : word) {
            if (atEnd())
                fail(JsonParseError::Reason::UnexpectedEnd);
            // E.g. "tru" fails with UnexpectedEnd at 3 and "trux" with UnexpectedCharacter at 3.
            // In "truex" the word parses and the x is left to the caller.
            if (m_s[m_i] != c)
                fail(JsonParseError::Reason::UnexpectedCharacter);
            ++m_i;
        }
        JsonValue v;
        v.kind = kind;
        return v;
    }

    // Called on the opening quote; leaves the position after the closing one.
    QString parseString()
    {
        ++m_i;
        QString out;
        for (;;) {
            if (atEnd())
                fail(JsonParseError::Reason::UnexpectedEnd);
            const char16_t c = peek();
            if (c == u'"') {
                ++m_i;
                return out;
            }
            if (c != u'\\') {
                // Raw characters, control characters included, are copied unchanged.
                out += m_s[m_i++];
                continue;
            }
            ++m_i;
            if (atEnd())
                fail(JsonParseError::Reason::UnexpectedEnd);
            if (peek() == u'u') {
                out += QChar(parseHex4());
                continue;
            }
            const char16_t decoded = jsonUnescape(peek());
            // The failure is reported at the unknown letter itself, since m_i has not moved past
            // it.
            if (!decoded)
                fail(JsonParseError::Reason::BadEscape);
            out += QChar(decoded);
            ++m_i;
        }
    }

    // Called on the 'u' of \uXXXX; leaves the position after the four digits.
    char16_t parseHex4()
    {
        ++m_i;
        char16_t code = 0;
        for (int k = 0; k < 4; ++k) {
            if (atEnd())
                fail(JsonParseError::Reason::UnexpectedEnd);
            const int digit = hexDigit(peek());
            if (digit < 0)
                fail(JsonParseError::Reason::BadEscape);
            // Four hex digits fill exactly 16 bits, so no digit is lost to the shift; e.g. 00e9
            // gives 0xE9.
            code = char16_t(code << 4 | digit);
            ++m_i;
        }
        return code;
    }

    static int hexDigit(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    // The bounds test lets this be called at or past the end of the text.
    bool digitAt(qsizetype i) const { return i < m_n && m_s[i] >= u'0' && m_s[i] <= u'9'; }

    // Steps over one or more digits; fails when there is none.
    void digits()
    {
        if (!digitAt(m_i))
            fail(atEnd() ? JsonParseError::Reason::UnexpectedEnd : JsonParseError::Reason::UnexpectedCharacter);
        while (digitAt(m_i))
            ++m_i;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    JsonValue parseNumber()
    {
        const qsizetype start = m_i;
        if (peek() == u'-')
            ++m_i;
        // A leading 0 is taken alone. In "01" the number is "0", and the 1 then fails as trailing
        // text or as an unexpected character.
        if (digitAt(m_i) && m_s[m_i] == u'0')
            ++m_i;
        else
            digits();
        if (!atEnd() && peek() == u'.') {
            ++m_i;
            digits();
        }
        if (!atEnd() && (peek() == u'e' || peek() == u'E')) {
            ++m_i;
            if (!atEnd() && (peek() == u'+' || peek() == u'-'))
                ++m_i;
            digits();
        }
        JsonValue v;
        v.kind = JsonValue::Kind::Number;
        // The text is kept exactly, so "-0.50E+3" stays as written and is not converted to a
        // double.
        v.text = QString(m_s + start, m_i - start);
        return v;
    }

    const QChar *m_s;
    qsizetype m_n;
    qsizetype m_i = 0;
};

} // namespace

JsonValue parseJson(const QString &text)
{
    return Parser(text).parseDocument();
}

} // namespace qv
