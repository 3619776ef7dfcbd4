/*
 * Turns the view settings, the page's margins and the editor's area into the paper and text
 * rectangles, with margins rounded to whole pixels.
 */
#include "platform/ui/pageview.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int kDeskAbovePage = 12;  // pixels of desk above the page in page view
constexpr int kMinTextWidth = 40;   // keeps a column to type in whatever the margins say
} // namespace

PageGeometry pageGeometry(const PageView &view, const PageProperties &page, const QRect &area,
                          double pixelsPerMillimetre)
{
    const double perCentimetre = pixelsPerMillimetre * 10.0;
    const int left = std::max(0, qRound(page.leftMargin * perCentimetre));
    const int right = std::max(0, qRound(page.rightMargin * perCentimetre));
    const int top = std::max(0, qRound(page.topMargin * perCentimetre));
    const int bound = std::max(0, view.boundLeftRight);

    // With auto width the paper is the area less a bound each side (800 less 2 × 20 gives 760),
    // but never narrower than both margins plus the least column.
    const int paperWidth = view.autoWidth
        ? std::max(left + right + kMinTextWidth, area.width() - 2 * bound)
        : qRound(pageSizeMillimetres(page.pageFormat, page.orientation).width() * pixelsPerMillimetre);
    int x = area.left() + bound;
    if (view.alignPageH == PageView::HAlign::Center)
        x = std::max(x, area.left() + (area.width() - paperWidth) / 2);
    const int y = area.top() + (view.pageViewMode ? kDeskAbovePage : 0);

    PageGeometry geometry;
    // The paper reaches to the area's bottom; the text starts the top margin below its top.
    geometry.paper = QRect(x, y, paperWidth, std::max(0, area.bottom() + 1 - y));
    // The column keeps kMinTextWidth even when the margins exceed the paper.
    geometry.text = QRect(x + left, y + top, std::max(kMinTextWidth, paperWidth - left - right),
                          std::max(0, geometry.paper.height() - top));
    return geometry;
}

} // namespace qv
