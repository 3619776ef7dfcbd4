// Key tips of ribbon pages: which "&" of a page text marks the key tip.

#include "studio/window/localizemainform.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace qv;

namespace {

// caption is the expected text once the marker is removed, and keyTip is the expected upper-case
// letter, with 0 standing for a null QChar.
struct KeyTipCase {
    const char *name;
    const char16_t *text;
    const char16_t *caption;
    char16_t keyTip;  // 0: none
};

void PrintTo(const KeyTipCase &row, std::ostream *out) { *out << row.name; }

class PageKeyTip : public testing::TestWithParam<KeyTipCase> {};

// From the rows: "&&" stays as it is and never marks a tip. The first single "&" that is followed
// by a character is removed, and that character, upper-cased, becomes the tip. Later single "&"s
// stay, and a lone or trailing "&" gives no tip, so "&&&x" keeps "&&" and gives X.
TEST_P(PageKeyTip, SplitsCaptionAndKeyTip)
{
    const KeyTipCase &row = GetParam();
    const PageCaption split = splitKeyTip(QString::fromUtf16(row.text));
    EXPECT_EQ(split.caption, QString::fromUtf16(row.caption));
    EXPECT_EQ(split.keyTip, row.keyTip ? QChar(row.keyTip) : QChar());
}

INSTANTIATE_TEST_SUITE_P(
    Ribbon, PageKeyTip,
    testing::Values(KeyTipCase{"first_letter", u"&Главная", u"Главная", u'Г'},
                    KeyTipCase{"inner_letter_upper_cased", u"Hom&e", u"Home", u'E'},
                    KeyTipCase{"no_ampersand", u"Таблица", u"Таблица", 0},
                    KeyTipCase{"empty", u"", u"", 0},
                    KeyTipCase{"doubled_then_single", u"&&Tom && &jerry", u"&&Tom && jerry", u'J'},
                    KeyTipCase{"only_doubled", u"Tom && Jerry", u"Tom && Jerry", 0},
                    KeyTipCase{"tripled", u"&&&x", u"&&x", u'X'},
                    KeyTipCase{"first_single_wins", u"a&b&c", u"ab&c", u'B'},
                    KeyTipCase{"last_character", u"Insert&", u"Insert&", 0},
                    KeyTipCase{"alone", u"&", u"&", 0}),
    [](const testing::TestParamInfo<KeyTipCase> &info) { return std::string(info.param.name); });

} // namespace
