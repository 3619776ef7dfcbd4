/*
 * Lays out a page in device dots: the paper size from its format and orientation, then four
 * margins, each clamped to leave 10 mm of text width and height where the paper allows.
 */
#include "platform/core/pageframe.h"

#include <algorithm>

namespace qv {

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMinTextMillimetres = 10.0;

// Clamped while still a double: a margin from a book file may lie far beyond any int.
int laidOutMargin(double centimetres, double dotsPerMillimetre, int room)
{
    const double dots = centimetres * 10.0 * dotsPerMillimetre;
    // Zero, negative and NaN margins all become 0, since NaN fails every comparison.
    if (!(dots > 0.0))
        return 0;
    return qRound(std::min(dots, double(std::max(0, room))));
}
} // namespace

PageFrame pageFrame(const PageProperties &page, double dotsPerInch)
{
    const double perMillimetre = dotsPerInch / kMillimetresPerInch;
    const QSizeF paper = pageSizeMillimetres(page.pageFormat, page.orientation);
    // At 96 dpi there are about 3.78 dots per mm, so minText is 38 dots and a 2 cm margin lays out
    // as 76 dots.
    const int minText = qRound(kMinTextMillimetres * perMillimetre);
    PageFrame frame;
    frame.paperWidth = qRound(paper.width() * perMillimetre);
    frame.paperHeight = qRound(paper.height() * perMillimetre);
    frame.left = laidOutMargin(page.leftMargin, perMillimetre, frame.paperWidth - minText);
    // The right margin only gets the room the left one leaves, so when the paper is wider than
    // minText, left plus right stays within the paper width less minText.
    frame.right = laidOutMargin(page.rightMargin, perMillimetre, frame.paperWidth - minText - frame.left);
    frame.top = laidOutMargin(page.topMargin, perMillimetre, frame.paperHeight - minText);
    frame.bottom = laidOutMargin(page.bottomMargin, perMillimetre, frame.paperHeight - minText - frame.top);
    return frame;
}

} // namespace qv
