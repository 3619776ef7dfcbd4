// The ANSI code page table: round trip of every byte, and what the code page lacks.

#include "platform/core/ansicodepage.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AnsiCodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
}

TEST(AnsiCodePage, RussianTextAndPunctuation)
{
    EXPECT_EQ(toAnsi(QStringLiteral("Без названия")),
              QByteArray("\xC1\xE5\xE7 \xED\xE0\xE7\xE2\xE0\xED\xE8\xFF"));
    EXPECT_EQ(toAnsi(QStringLiteral("Ёё №…€—«»")), QByteArray("\xA8\xB8 \xB9\x85\x88\x97\xAB\xBB"));
    EXPECT_EQ(fromAnsi("\xC0\xFF\xB2\xB3"), QStringLiteral("АяІі"));
}

TEST(AnsiCodePage, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EXPECT_EQ(toAnsi(QStringLiteral("αβ é 中")), QByteArray("?? ? ?"));
    // A character outside the basic plane is one character: one mark.
    EXPECT_EQ(toAnsi(QString::fromUtf8("a\xF0\x9D\x90\x80z")), QByteArray("a?z"));
    // A lone surrogate is a character of its own.
    EXPECT_EQ(toAnsi(QString(QChar(0xD800)) + QLatin1Char('x')), QByteArray("?x"));
}

} // namespace
} // namespace qv
