// The sheet's margins as laid out: whatever a book file says, they stay on the paper and leave
// room for the text.

#include "platform/core/pageframe.h"

#include <gtest/gtest.h>
#include <limits>

using namespace qv;

namespace {

struct MarginCase {
    const char *name;
    double centimetres;
};

void PrintTo(const MarginCase &c, std::ostream *os) { *os << c.name; }

class OutlandishMargins : public testing::TestWithParam<MarginCase> {};

// Every margin of the case at once: the text keeps 1 cm each way, the margins never go negative.
TEST_P(OutlandishMargins, StayOnThePaperAndLeaveRoomForTheText)
{
    PageProperties page;
    page.leftMargin = page.rightMargin = page.topMargin = page.bottomMargin = GetParam().centimetres;
    for (const double dpi : {kPageLayoutDpi, 600.0}) {
        const PageFrame frame = pageFrame(page, dpi);
        const int minText = qRound(10.0 * dpi / 25.4);
        EXPECT_GE(frame.left, 0);
        EXPECT_GE(frame.right, 0);
        EXPECT_GE(frame.top, 0);
        EXPECT_GE(frame.bottom, 0);
        EXPECT_EQ(frame.textWidth(), GetParam().centimetres > 0 ? minText : frame.paperWidth);
        EXPECT_EQ(frame.textHeight(), GetParam().centimetres > 0 ? minText : frame.paperHeight);
    }
}

// The book file holds millimetres as int32; the page takes centimetres.
INSTANTIATE_TEST_SUITE_P(
    PageFrame, OutlandishMargins,
    testing::Values(MarginCase{"wider_than_the_paper", 50.0},
                    MarginCase{"largest_int32_millimetres", std::numeric_limits<qint32>::max() / 10.0},
                    MarginCase{"smallest_int32_millimetres", std::numeric_limits<qint32>::min() / 10.0},
                    MarginCase{"beyond_any_int", 1e300}, MarginCase{"below_any_int", -1e300}),
    [](const testing::TestParamInfo<MarginCase> &info) { return std::string(info.param.name); });

TEST(PageFrame, OrdinaryMarginsAreLaidOutAsGiven)
{
    PageProperties page;  // 2 cm each side
    const PageFrame frame = pageFrame(page, kPageLayoutDpi);
    EXPECT_EQ(frame.left, qRound(20.0 * kPageLayoutDpi / 25.4));
    EXPECT_EQ(frame.bottom, frame.left);
}

} // namespace
