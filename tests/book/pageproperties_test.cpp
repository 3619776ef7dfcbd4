/*
 * Checks changeProperties, which fills a PageProperties from a BookSettings. Margins kept in
 * tenths become fractional values, and integer codes choose the orientation, the page number's
 * alignments and the format. A code outside its range leaves that field as the page already had
 * it. Default settings applied over a changed page give back a default page.
 */
#include "book/pageproperties.h"

#include <gtest/gtest.h>

using namespace qv;
using P = PageProperties;

namespace {

TEST(ChangeProperties, MapsEverySetting)
{
    BookSettings s;
    // Margins are divided by ten without clamping: 25 gives 2.5, −3 gives −0.3 and 101 gives 10.1.
    s.mrgTop = 25;
    s.mrgLeft = -3;
    s.mrgRight = 0;
    s.mrgBottom = 101;
    s.numbOrientation = 1;
    s.blNumb = true;
    s.blMirror = true;
    s.numbStartPage = 7;
    s.numbAlign = 1;
    s.numbValign = 1;
    s.numbFormat = 2;
    P page;
    changeProperties(s, page);
    EXPECT_DOUBLE_EQ(page.topMargin, 2.5);
    EXPECT_DOUBLE_EQ(page.leftMargin, -0.3);
    EXPECT_DOUBLE_EQ(page.rightMargin, 0.0);
    EXPECT_DOUBLE_EQ(page.bottomMargin, 10.1);
    EXPECT_EQ(page.orientation, P::Orientation::Landscape);
    EXPECT_TRUE(page.pageNoVisible);
    EXPECT_TRUE(page.mirrorMargins);
    EXPECT_EQ(page.pageNoFirst, 7);
    EXPECT_EQ(page.pageNoHAlign, P::HAlign::Center);
    EXPECT_EQ(page.pageNoVAlign, P::VAlign::Down);
    EXPECT_EQ(page.pageFormat, P::Format::Letter);
}

TEST(ChangeProperties, ValuesOutsideTheirRangeLeaveThePreviousOnes)
{
    P previous;
    previous.orientation = P::Orientation::Landscape;
    previous.pageNoHAlign = P::HAlign::Right;
    previous.pageNoVAlign = P::VAlign::Down;
    previous.pageFormat = P::Format::A5;
    // The list ends with both 32-bit limits. For 3, orientation and vertical alignment get 2
    // instead, so those two fields are tried at 2 and the other two at 3.
    for (qint32 bad : {-1, 3, 7, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(bad);
        BookSettings s;
        s.numbOrientation = bad == 3 ? 2 : bad;
        s.numbAlign = bad;
        s.numbValign = bad == 3 ? 2 : bad;
        s.numbFormat = bad;
        P page = previous;
        changeProperties(s, page);
        EXPECT_EQ(page.orientation, previous.orientation);
        EXPECT_EQ(page.pageNoHAlign, previous.pageNoHAlign);
        EXPECT_EQ(page.pageNoVAlign, previous.pageNoVAlign);
        EXPECT_EQ(page.pageFormat, previous.pageFormat);
        // The margins still map from the default settings whatever the bad codes are, and the
        // default top margin gives 2.0.
        EXPECT_DOUBLE_EQ(page.topMargin, 2.0);
    }
}

TEST(ChangeProperties, DefaultSettingsGiveTheDefaultPage)
{
    P page;
    // These fields start off their defaults, so the equality proves that changeProperties writes
    // them rather than leaving them as they were.
    page.orientation = P::Orientation::Landscape;
    page.pageFormat = P::Format::Letter;
    changeProperties(BookSettings{}, page);
    EXPECT_EQ(page, P{});
}

} // namespace
