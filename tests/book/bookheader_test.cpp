/*
 * Tests the settings header. bookHeaderText writes each setting as a quoted JSON string in a fixed
 * order and ends with an empty arayInfoFormuls array. settingsFromHeader reads a header over
 * earlier settings and keeps what the header leaves out, while readerTextsFromHeader takes only
 * the five texts. Bad JSON, a non-object, missing or non-array formulas and bad integers each
 * throw with a fixed message.
 */
#include "book/bookfileerror.h"
#include "book/bookheader.h"
#include "tests/support/utf16.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::u16;

namespace {

TEST(BookHeader, DefaultSettingsGiveTheFixedText)
{
    // Integers and booleans are quoted too, with booleans as "0" or "1", and the formulas array is
    // written empty.
    EXPECT_EQ(bookHeaderText(BookSettings{}),
              u16(u"{\"mrgTop\":\"20\",\"mrgLeft\":\"20\",\"mrgRight\":\"20\",\"mrgBottom\":\"20\","
                  u"\"numbOrientation\":\"0\",\"infTitle\":\"Без названия\",\"infAuthor\":\"Неизвестный\","
                  u"\"infOpis\":\"\",\"blNumb\":\"0\",\"blMirror\":\"0\",\"numbStartPage\":\"1\","
                  u"\"numbValign\":\"0\",\"numbAlign\":\"0\",\"infTheme\":\"\",\"infKeyWord\":\"\","
                  u"\"numbPageBreak\":\"0\",\"numbFormat\":\"0\",\"arayInfoFormuls\":[]}"));
}

TEST(BookHeader, WritesIntegersPlainAndTextsEscaped)
{
    BookSettings s;
    s.mrgTop = -5;
    s.mrgLeft = 2147483647;
    s.blNumb = true;
    s.infOpis = u16(u"строка 1\r\nстрока \"2\"\t\\");
    const QString text = bookHeaderText(s);
    EXPECT_TRUE(text.startsWith(u16(u"{\"mrgTop\":\"-5\",\"mrgLeft\":\"2147483647\",")));
    // CR LF becomes \r\n, and the quotes, tab and backslash are escaped inside the JSON text.
    EXPECT_TRUE(text.contains(u16(u"\"infOpis\":\"строка 1\\r\\nстрока \\\"2\\\"\\t\\\\\",\"blNumb\":\"1\"")));
}

TEST(BookHeader, EverySettingReadsBackWithItsExtremes)
{
    BookSettings s;
    // Written as -2147483647 - 1 because the literal 2147483648 is not an int.
    s.mrgTop = -2147483647 - 1;
    s.mrgLeft = 0;
    s.mrgRight = 2147483647;
    s.mrgBottom = 25;
    s.numbOrientation = 1;
    s.infTitle = u16(u"Заголовок \"в кавычках\"");
    s.infAuthor = u16(u"a\\b/c");
    // Control characters, DEL and a lone surrogate must survive escaping and unescaping.
    s.infOpis = u16(u"\x01\x1f\x7f\xd800");
    s.blNumb = true;
    s.blMirror = true;
    s.numbStartPage = 1000;
    s.numbValign = 1;
    s.numbAlign = 2;
    s.infTheme = u16(u"\t");
    s.infKeyWord = u16(u"ключ, слово");
    s.numbPageBreak = 2;
    s.numbFormat = 7;
    EXPECT_EQ(settingsFromHeader(bookHeaderText(s), BookSettings{}), s);
}

// Headers written elsewhere, read over these previous settings.
BookSettings previousSettings()
{
    BookSettings s;
    s.mrgTop = 11;
    s.infAuthor = u16(u"Прежний");
    s.blMirror = true;
    return s;
}

TEST(BookHeader, ReadsHeadersWrittenElsewhere)
{
    struct Case {
        const char *name;
        std::u16string_view header;
        std::function<void(BookSettings &)> expectedChange;   // applied to the previous settings
    };
    // In the integer forms, "$1F" is hexadecimal 31 and "0x10" is 16; a boolean reads "$1" as 1,
    // which is true, and "2" as false. The literals true and null keep their spelling as text,
    // while an array gives an empty text.
    const Case cases[] = {
        {"only the formulas: everything kept", u"{\"arayInfoFormuls\":[]}", [](BookSettings &) {}},
        {"reordered members",
         u"{\"arayInfoFormuls\":[1,\"x\"],\"numbFormat\":\"2\",\"infTitle\":\"T\",\"mrgTop\":\"30\"}",
         [](BookSettings &s) { s.numbFormat = 2; s.infTitle = u16(u"T"); s.mrgTop = 30; }},
        {"unknown and differently cased keys ignored",
         u"{\"MrgTop\":\"1\",\"mrgtop\":\"x\",\"extra\":{\"a\":[]},\"arayInfoFormuls\":[]}",
         [](BookSettings &) {}},
        {"last of a repeated key wins",
         u"{\"mrgLeft\":\"1\",\"mrgLeft\":\"2\",\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.mrgLeft = 2; }},
        {"raw line break kept in a text",
         u"{\"infOpis\":\"a\r\nb\",\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.infOpis = u16(u"a\r\nb"); }},
        {"blanks between tokens, escapes of either case",
         u" {\n \"infTitle\" : \"\\u00C9\\u00e9\\/\" ,\"arayInfoFormuls\" : [ ] }\r\n",
         [](BookSettings &s) { s.infTitle = u16(u"Éé/"); }},
        {"JSON numbers for integers and texts",
         u"{\"mrgTop\":25,\"infTitle\":1.5e3,\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.mrgTop = 25; s.infTitle = u16(u"1.5e3"); }},
        {"integers in the run-time library's forms",
         u"{\"mrgTop\":\" +7\",\"mrgLeft\":\"$1F\",\"mrgRight\":\"0x10\",\"numbFormat\":\"-1\",\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.mrgTop = 7; s.mrgLeft = 31; s.mrgRight = 16; s.numbFormat = -1; }},
        {"booleans: 1 is true, any other integer false",
         u"{\"blNumb\":\"$1\",\"blMirror\":\"2\",\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.blNumb = true; s.blMirror = false; }},
        {"literal values taken as their text",
         u"{\"infTitle\":true,\"infAuthor\":null,\"infTheme\":[\"a\"],\"arayInfoFormuls\":[]}",
         [](BookSettings &s) { s.infTitle = u16(u"true"); s.infAuthor = u16(u"null"); s.infTheme.clear(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the previous settings and applies only the change the case names.
        BookSettings expected = previousSettings();
        c.expectedChange(expected);
        EXPECT_EQ(settingsFromHeader(u16(c.header), previousSettings()), expected);
    }
}

// A bad integer is reported even when the formulas are also missing, and the last of two
// arayInfoFormuls members is the one checked.
TEST(BookHeader, RejectsBadHeadersWithTheirMessages)
{
    struct Case { const char *name; std::u16string_view header; std::u16string_view message; };
    // JSON positions count UTF-16 units from 0: in {"infTitle":"\q"} the backslash is at 13 and
    // the bad q at 14, and the cut-off text is 12 units long, so it ends at 12.
    const Case cases[] = {
        {"empty text", u"", u"Повреждён заголовок книги: ошибка JSON: текст JSON обрывается в позиции 0"},
        {"cut off", u"{\"mrgTop\":\"2", u"Повреждён заголовок книги: ошибка JSON: текст JSON обрывается в позиции 12"},
        {"unknown escape", u"{\"infTitle\":\"\\q\"}",
         u"Повреждён заголовок книги: ошибка JSON: недопустимая escape-последовательность в позиции 14"},
        {"an array", u"[]", u"Повреждён заголовок книги: заголовок не является объектом JSON"},
        {"a string", u"\"{}\"", u"Повреждён заголовок книги: заголовок не является объектом JSON"},
        {"no formulas", u"{\"mrgTop\":\"20\"}", u"Повреждён заголовок книги: нет обязательного элемента «arayInfoFormuls»"},
        {"formulas not an array", u"{\"arayInfoFormuls\":\"[]\"}",
         u"Повреждён заголовок книги: элемент «arayInfoFormuls» не является массивом"},
        {"last formulas member counts", u"{\"arayInfoFormuls\":[],\"arayInfoFormuls\":{}}",
         u"Повреждён заголовок книги: элемент «arayInfoFormuls» не является массивом"},
        {"integer that is not one", u"{\"mrgTop\":\"2O\",\"arayInfoFormuls\":[]}", u"'2O' is not a valid integer value"},
        {"integer out of range", u"{\"numbFormat\":\"2147483648\",\"arayInfoFormuls\":[]}",
         u"'2147483648' is not a valid integer value"},
        {"boolean as a word", u"{\"blNumb\":\"true\",\"arayInfoFormuls\":[]}", u"'true' is not a valid integer value"},
        {"bad integer before missing formulas", u"{\"mrgTop\":\"\"}", u"'' is not a valid integer value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            settingsFromHeader(u16(c.header), BookSettings{});
            // A header that reads without throwing fails the case.
            ADD_FAILURE() << "read";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), u16(c.message));
        }
    }
}

TEST(BookHeader, TheReaderTakesOnlyTheFiveTexts)
{
    ReaderBook book;
    // The second infTitle wins, InfAuthor is ignored because of its case, and mrgTop is not
    // checked, since the reader reads no integers; no formulas are needed.
    readerTextsFromHeader(u16(u"{\"infKeyWord\":\"k\",\"mrgTop\":\"bad\",\"infTitle\":\"1\",\"infTitle\":\"2\","
                              u"\"InfAuthor\":\"x\",\"infOpis\":\"o\",\"infTheme\":\"t\"}"),
                          book);
    EXPECT_EQ(book.title, u16(u"2"));
    // The author stays at its default, since only the differently cased key carried one.
    EXPECT_EQ(book.author, u16(u"Неизвестный"));
    EXPECT_EQ(book.description, u16(u"o"));
    EXPECT_EQ(book.subject, u16(u"t"));
    EXPECT_EQ(book.keyWords, u16(u"k"));
}

} // namespace
