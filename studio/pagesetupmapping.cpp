/*
 * Converts the book's page properties to the page editor's page setup and back, field by field.
 * Margins, flags and the first page number are copied as they are. Format, orientation and the
 * page number alignments are converted through their numeric value, so each pair of enumerations
 * has to list its values in the same order.
 */
#include "studio/pagesetupmapping.h"

namespace qv {

// Both enumerations list their values in the same order.
template <class To, class From>
static To sameValue(From value)
{
    // Casting through int maps values by position: the second value of one enumeration becomes the
    // second value of the other.
    return static_cast<To>(static_cast<int>(value));
}

PageSetup toPageSetup(const PageProperties &page)
{
    PageSetup setup;
    setup.leftMargin = page.leftMargin;
    setup.rightMargin = page.rightMargin;
    setup.topMargin = page.topMargin;
    setup.bottomMargin = page.bottomMargin;
    // The paper format, orientation and both page number alignments are converted by position.
    setup.format = sameValue<PageFormat>(page.pageFormat);
    setup.orientation = sameValue<PageOrientation>(page.orientation);
    setup.pageNoVisible = page.pageNoVisible;
    setup.mirrorMargins = page.mirrorMargins;
    setup.pageNoFirst = page.pageNoFirst;
    setup.pageNoHAlign = sameValue<PageNoHAlign>(page.pageNoHAlign);
    setup.pageNoVAlign = sameValue<PageNoVAlign>(page.pageNoVAlign);
    return setup;
}

PageProperties toPageProperties(const PageSetup &setup)
{
    PageProperties page;
    page.leftMargin = setup.leftMargin;
    page.rightMargin = setup.rightMargin;
    page.topMargin = setup.topMargin;
    page.bottomMargin = setup.bottomMargin;
    // The same positional mapping, in the opposite direction to toPageSetup.
    page.pageFormat = sameValue<PageProperties::Format>(setup.format);
    page.orientation = sameValue<PageProperties::Orientation>(setup.orientation);
    page.pageNoVisible = setup.pageNoVisible;
    page.mirrorMargins = setup.mirrorMargins;
    page.pageNoFirst = setup.pageNoFirst;
    page.pageNoHAlign = sameValue<PageProperties::HAlign>(setup.pageNoHAlign);
    page.pageNoVAlign = sameValue<PageProperties::VAlign>(setup.pageNoVAlign);
    return page;
}

} // namespace qv
