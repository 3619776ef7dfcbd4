/*
 * Turns the zoom into a resolution, builds the page frame at it, and places the paper and text
 * column inside the editor's area. In page view this is one sheet with a desk gap above it;
 * otherwise it is one continuous paper reaching the area's bottom. lineMiddleY finds a text
 * position's line in the document's own layout coordinates.
 */
#include "platform/pages/pageview.h"

#include "platform/core/pageframe.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace qv {

namespace {
constexpr int kMinTextWidth = 40;  // keeps a column to type in however narrow the window
constexpr double kMillimetresPerInch = 25.4;
} // namespace

PageGeometry pageGeometry(const PageView &view, const PageProperties &page, const QRect &area,
                          double pixelsPerMillimetre)
{
    // For example, 3.78 px/mm × 25.4 gives about 96 dpi.
    const double dotsPerInch = pixelsPerMillimetre * kMillimetresPerInch;
    const PageFrame frame = pageFrame(page, dotsPerInch);
    const int bound = std::max(0, view.boundLeftRight);

    // With autoWidth, the paper fills the area less a bound on each side, but it never gets
    // narrower than the margins plus kMinTextWidth. For example, margins of 100 + 100 in a
    // 300-wide area with bound 20 give max(240, 260) = 260.
    const int paperWidth = view.autoWidth
        ? std::max(frame.left + frame.right + kMinTextWidth, area.width() - 2 * bound)
        : frame.paperWidth;
    int x = area.left() + bound;
    if (view.alignPageH == PageView::HAlign::Center)
        x = std::max(x, area.left() + (area.width() - paperWidth) / 2);
    const int textWidth = paperWidth - frame.left - frame.right;

    PageGeometry geometry;
    if (view.pageViewMode) {
        // The gap is the largest at 100 % and more, and shrinks with the zoom to the smallest.
        const int smallest = std::max(0, view.minPageBreakHeight);
        // The gap scales with dpi relative to kPageLayoutDpi. For example, with a largest gap of
        // 25 at half that dpi it comes to 13. The upper limit is max(smallest, largest) so that
        // std::clamp's low bound never exceeds its high bound when the smallest is set above the
        // largest.
        geometry.gap = std::clamp(qRound(view.maxPageBreakHeight * dotsPerInch / kPageLayoutDpi), smallest,
                                  std::max(smallest, view.maxPageBreakHeight));
        geometry.paper = QRect(x, area.top() + geometry.gap, paperWidth, frame.paperHeight);
        geometry.text = QRect(x + frame.left, geometry.paper.top() + frame.top, textWidth, frame.textHeight());
        geometry.sheet = frame;
        // The sheet carries the possibly auto-sized paper width, so the page number is placed over
        // the paper actually drawn.
        geometry.sheet.paperWidth = paperWidth;
    } else {
        // bottom + 1 − top is QRect's inclusive height, and the max with 0 keeps an empty area
        // from giving a negative height.
        geometry.paper = QRect(x, area.top(), paperWidth, std::max(0, area.bottom() + 1 - area.top()));
        // The continuous column runs to the paper's bottom, with no bottom margin taken off.
        geometry.text = QRect(x + frame.left, area.top() + frame.top, textWidth,
                              std::max(0, geometry.paper.height() - frame.top));
    }
    return geometry;
}

double lineMiddleY(const QTextDocument &doc, int position)
{
    const QTextBlock block = doc.findBlock(position);
    // A position outside the document, or a block not yet laid out, gives 0.
    if (!block.isValid() || !block.layout())
        return 0.0;
    // The line is found relative to the block's start, and its y is inside the block, so it is
    // added to the block's top in the document layout.
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    const QRectF box = doc.documentLayout()->blockBoundingRect(block);
    return box.top() + (line.isValid() ? line.y() + line.height() / 2 : 0.0);
}

} // namespace qv
