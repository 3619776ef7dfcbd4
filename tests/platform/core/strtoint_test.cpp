/*
 * Tests StrToInt and tryStrToInt against a table of texts. Accepted forms are decimal with an
 * optional sign and leading blanks, and hex after $, 0x or x. Both functions reject everything
 * else: trailing blanks, a leading tab, out-of-range values and non-ASCII digits. StrToInt then
 * throws a ConvertError that quotes the text.
 */
#include "platform/core/errors.h"
#include "platform/core/strtoint.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(StrToInt, AcceptsWhatTheRunTimeLibraryAccepts)
{
    struct Case { const char *text; qint32 value; };
    // Hex reads a 32-bit pattern that wraps into qint32, and a minus sign then negates it:
    // $FFFFFFFF is -1 and -$FFFFFFFF is 1. Leading zeros do not count toward the limit in either
    // base.
    const Case cases[] = {
        {"20", 20}, {"0", 0}, {"-5", -5}, {"+7", 7}, {"  12", 12}, {"0020", 20},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"000000000000002147483647", 2147483647},
        {"$FF", 255}, {"$ff", 255}, {"0x1A", 26}, {"0X1a", 26}, {"x10", 16}, {"X10", 16},
        {"-$10", -16}, {" +0x10", 16}, {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1}, {"$80000000", -2147483647 - 1}, {"-$FFFFFFFF", 1},
        {"$000000001", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(StrToInt, RejectsEverythingElseWithTheRunTimeMessage)
{
    const char16_t *const cases[] = {
        u"", u" ", u"-", u"+", u"$", u"0x", u"--1", u"+-1", u"12 ", u"\t12", u"1 2", u"1e3", u"1.0",
        u"12a", u"$G", u"2147483648", u"-2147483649", u"99999999999999999999",
        u"$100000000", u"0x1FFFFFFFF", u"$ 1", u"１２", u"true",
    };
    for (const char16_t *c : cases) {
        const QString text = QString::fromUtf16(c);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(tryStrToInt(text).has_value());
        try {
            StrToInt(text);
            ADD_FAILURE() << "converted";
        } catch (const ConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

} // namespace
