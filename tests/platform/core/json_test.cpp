/*
 * Tests the JSON writer toJson and the parser parseJson together. Strings are written with only
 * the escapes JSON requires, and objects keep their member order and duplicate keys. Numbers and
 * the words true, false and null come back as their source text. Bad input throws JsonParseError,
 * which carries a reason and a position in UTF-16 units. A write-then-parse round trip ties the
 * two directions together, and kMaxJsonDepth bounds how deeply arrays and objects may nest.
 */
#include "platform/core/json.h"
#include "platform/core/jsonparser.h"
#include "tests/support/utf16.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::u16;
using Reason = JsonParseError::Reason;

namespace {

TEST(JsonWrite, EscapesOnlyQuoteBackslashAndControlCharacters)
{
    struct Case { const char *name; QString text; QString json; };
    const Case cases[] = {
        {"plain", u16(u"abc"), u16(u"\"abc\"")},
        {"double quote", u16(u"a\"b"), u16(u"\"a\\\"b\"")},
        {"backslash", u16(u"a\\b"), u16(u"\"a\\\\b\"")},
        {"slash stays", u16(u"a/b"), u16(u"\"a/b\"")},
        {"short escapes", u16(u"\b\f\n\r\t"), u16(u"\"\\b\\f\\n\\r\\t\"")},
        {"other controls as \\u", u16(u"\x01\x1f"), u16(u"\"\\u0001\\u001F\"")},
        {"nul", QString(QChar(0)), u16(u"\"\\u0000\"")},
        {"delete stays", u16(u"\x7f"), u16(u"\"\x7f\"")},
        {"non-ASCII stays", u16(u"Без названия €"), u16(u"\"Без названия €\"")},
        {"lone surrogates stay", u16(u"\xd800x\xdfff"), u16(u"\"\xd800x\xdfff\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toJson(JsonValue::string(c.text)), c.json);
    }
}

// Members come out in insertion order, not sorted, with no blanks after commas or colons. Keys are
// escaped like strings, so m"k gets a backslash before its quote, and empty containers are written
// as [] and {}.
TEST(JsonWrite, ObjectKeepsMemberOrderWithoutBlanks)
{
    JsonValue o = JsonValue::object();
    o.members.push_back({u16(u"z"), JsonValue::string(u16(u"1"))});
    o.members.push_back({u16(u"a"), JsonValue::array()});
    o.members.push_back({u16(u"m\"k"), JsonValue::object()});
    EXPECT_EQ(toJson(o), u16(u"{\"z\":\"1\",\"a\":[],\"m\\\"k\":{}}"));
}

TEST(JsonParse, DecodesTheAcceptedEscapesAndRawControls)
{
    struct Case { const char *name; QString json; QString text; };
    const Case cases[] = {
        {"quote backslash slash", u16(u"\"\\\"\\\\\\/\""), u16(u"\"\\/")},
        {"short escapes", u16(u"\"\\b\\f\\n\\r\\t\""), u16(u"\b\f\n\r\t")},
        {"\\u lower hex", u16(u"\"\\u00e9\\uabcd\""), u16(u"\u00e9\uabcd")},
        {"\\u upper hex", u16(u"\"\\u00E9\\uABCD\""), u16(u"\u00e9\uabcd")},
        {"\\u lone surrogate", u16(u"\"\\ud800\""), u16(u"\xd800")},
        {"raw line break", u16(u"\"a\r\nb\""), u16(u"a\r\nb")},
        {"raw tab and nul", u16(u"\"\t") + QChar(0) + u16(u"\""), u16(u"\t") + QChar(0)},
        {"non-ASCII", u16(u"\"Неизвестный\""), u16(u"Неизвестный")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const JsonValue v = parseJson(c.json);
        EXPECT_EQ(v.kind, JsonValue::Kind::String);
        EXPECT_EQ(v.text, c.text);
    }
}

TEST(JsonParse, WriteThenParseGivesTheSameText)
{
    QString all;
    for (char16_t c = 0; c < 0x80; ++c)
        all += QChar(c);
    all += u16(u"\xd800\xdc00\xdbff Ё");
    // The round trip covers every code point below 0x80, a surrogate pair, a lone high surrogate
    // and a Cyrillic letter. Whatever toJson escapes, parseJson must decode back to the same
    // UTF-16 units.
    EXPECT_EQ(parseJson(toJson(JsonValue::string(all))).text, all);
}

TEST(JsonParse, KeepsMembersInOrderWithDuplicatesAndNumbersAsText)
{
    // Space, tab, CR and LF around tokens are all skipped. The key b appears twice and both
    // members stay in source order, which gives four members.
    const JsonValue v = parseJson(u16(u" {\n\t\"b\" : \"1\" , \"a\":-12.50e+3,\"b\":[true, false ,null, {}],\"e\":{} }\r\n"));
    ASSERT_TRUE(v.isObject());
    ASSERT_EQ(v.members.size(), 4u);
    EXPECT_EQ(v.members[0].key, u16(u"b"));
    EXPECT_EQ(v.members[1].value.kind, JsonValue::Kind::Number);
    // A number is kept as its source text, so its trailing zero and explicit exponent sign
    // survive.
    EXPECT_EQ(v.members[1].value.valueText(), u16(u"-12.50e+3"));
    EXPECT_EQ(v.members[2].key, u16(u"b"));
    const auto &items = v.members[2].value.items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].valueText(), u16(u"true"));
    EXPECT_EQ(items[1].valueText(), u16(u"false"));
    EXPECT_EQ(items[2].valueText(), u16(u"null"));
    // valueText is empty for a container, while each literal word gives its own spelling.
    EXPECT_EQ(items[3].valueText(), QString());
    EXPECT_TRUE(v.members[3].value.isObject());
}

TEST(JsonParse, RejectsBadTextWithReasonAndPosition)
{
    struct Case { const char *name; QString json; Reason reason; qsizetype position; };
    const Case cases[] = {
        {"empty", u16(u""), Reason::UnexpectedEnd, 0},
        {"blanks only", u16(u"  "), Reason::UnexpectedEnd, 2},
        {"unclosed object", u16(u"{"), Reason::UnexpectedEnd, 1},
        {"unclosed string", u16(u"{\"a\":\"bc"), Reason::UnexpectedEnd, 8},
        {"unknown escape", u16(u"{\"a\":\"\\x\"}"), Reason::BadEscape, 7},
        {"escaped apostrophe", u16(u"\"\\'\""), Reason::BadEscape, 2},
        {"short \\u", u16(u"\"\\u12\""), Reason::BadEscape, 5},
        {"bad hex in \\u", u16(u"\"\\u12G4\""), Reason::BadEscape, 5},
        {"backslash at end", u16(u"\"\\"), Reason::UnexpectedEnd, 2},
        {"missing colon", u16(u"{\"a\" \"b\"}"), Reason::UnexpectedCharacter, 5},
        {"unquoted key", u16(u"{a:1}"), Reason::UnexpectedCharacter, 1},
        {"single quotes", u16(u"{'a':1}"), Reason::UnexpectedCharacter, 1},
        {"trailing comma in array", u16(u"[1,]"), Reason::UnexpectedCharacter, 3},
        {"trailing comma in object", u16(u"{\"a\":1,}"), Reason::UnexpectedCharacter, 7},
        {"missing comma", u16(u"[1 2]"), Reason::UnexpectedCharacter, 3},
        {"leading zero", u16(u"01"), Reason::TrailingText, 1},
        {"text after value", u16(u"{} x"), Reason::TrailingText, 3},
        {"two values", u16(u"{}{}"), Reason::TrailingText, 2},
        {"cut word", u16(u"tru"), Reason::UnexpectedEnd, 3},
        {"wrong word", u16(u"trux"), Reason::UnexpectedCharacter, 3},
        {"capital word", u16(u"True"), Reason::UnexpectedCharacter, 0},
        {"lone minus", u16(u"-"), Reason::UnexpectedEnd, 1},
        {"no fraction digits", u16(u"1.}"), Reason::UnexpectedCharacter, 2},
        {"no exponent digits", u16(u"1e"), Reason::UnexpectedEnd, 2},
        {"plus sign", u16(u"+1"), Reason::UnexpectedCharacter, 0},
        {"hex number", u16(u"0x10"), Reason::TrailingText, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseJson(c.json);
            // Reaching this line means the text was accepted. ADD_FAILURE records that and lets
            // the loop go on, so every case is reported.
            ADD_FAILURE() << "parsed";
        } catch (const JsonParseError &e) {
            EXPECT_EQ(int(e.reason()), int(c.reason));
            EXPECT_EQ(e.position(), c.position);
        }
    }
}

TEST(JsonParse, ErrorMessageSaysWhatAndWhere)
{
    try {
        parseJson(u16(u"[1 2]"));
        FAIL();
    } catch (const JsonParseError &e) {
        // The message gives the reason's wording followed by the position, here 3: the index of
        // the second number in "[1 2]".
        EXPECT_EQ(e.message(), u16(u"неожиданный символ в позиции 3"));
    }
}

TEST(JsonParse, NestingIsCapped)
{
    auto nested = [](int depth, QChar open, QChar close) {
        return QString(depth, open) + QString(depth, close);
    };
    // Exactly kMaxJsonDepth levels are still accepted, both for arrays and for objects with a
    // value at the bottom.
    EXPECT_NO_THROW(parseJson(nested(kMaxJsonDepth, u'[', u']')));
    QString objects;
    for (int i = 0; i < kMaxJsonDepth; ++i)
        objects += u16(u"{\"a\":");
    EXPECT_NO_THROW(parseJson(objects + u16(u"1") + QString(kMaxJsonDepth, u'}')));

    // One level past the cap and a million levels both fail with TooDeep at position
    // kMaxJsonDepth. That is the index of the first bracket over the cap, so the error lands at
    // the same place however deep the input goes.
    for (int depth : {kMaxJsonDepth + 1, 1000000}) {
        SCOPED_TRACE(depth);
        try {
            // The input has only opening brackets, so the depth error must come before running out
            // of text, which would otherwise give UnexpectedEnd.
            parseJson(QString(depth, u'['));
            FAIL();
        } catch (const JsonParseError &e) {
            EXPECT_EQ(int(e.reason()), int(Reason::TooDeep));
            EXPECT_EQ(e.position(), kMaxJsonDepth);
        }
    }
}

} // namespace
