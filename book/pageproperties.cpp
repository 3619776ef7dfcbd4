/*
 * Copies the book settings into the page properties field by field, turning stored numbers into
 * margins and stored indexes into the matching enum values.
 */
#include "book/pageproperties.h"

namespace qv {

// Sets `target` to values[index] when the index names one of them.
template <typename T, size_t N>
static void setFromIndex(T &target, const T (&values)[N], qint32 index)
{
    // An index outside the list leaves the field as it was, so an unknown stored value keeps the
    // page's earlier setting.
    if (index >= 0 && size_t(index) < N)
        target = values[index];
}

void changeProperties(const BookSettings &settings, PageProperties &page)
{
    using P = PageProperties;
    // Each stored margin is divided by ten; a stored 25 gives 2.5.
    page.leftMargin = settings.mrgLeft / 10.0;
    page.rightMargin = settings.mrgRight / 10.0;
    page.topMargin = settings.mrgTop / 10.0;
    page.bottomMargin = settings.mrgBottom / 10.0;
    setFromIndex(page.orientation, {P::Orientation::Portrait, P::Orientation::Landscape}, settings.numbOrientation);
    page.pageNoVisible = settings.blNumb;
    page.mirrorMargins = settings.blMirror;
    page.pageNoFirst = settings.numbStartPage;
    setFromIndex(page.pageNoHAlign, {P::HAlign::Left, P::HAlign::Center, P::HAlign::Right}, settings.numbAlign);
    setFromIndex(page.pageNoVAlign, {P::VAlign::Up, P::VAlign::Down}, settings.numbValign);
    setFromIndex(page.pageFormat, {P::Format::A4, P::Format::A5, P::Format::Letter}, settings.numbFormat);
}

} // namespace qv
