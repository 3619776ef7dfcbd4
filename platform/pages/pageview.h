#pragma once
// How a page editor presents its document: pages on a desk, or one continuous document as wide
// as the page or as the window. The settings keep the names the page editor is configured by
// (page, view and background properties and the control's colour), and pageGeometry() turns
// them and the page properties into where the paper and the text column stand.
//
// What this stand-in does not do: the desk has no picture of its own: `backgroundVisible` is
// kept, the desk is the control's colour; pages are centred across the window, and a window
// lower than a page shows it from its top (`alignPageV` is kept).

#include "platform/core/pageframe.h"
#include "platform/core/pageproperties.h"

#include <QColor>
#include <QRect>

class QTextDocument;

namespace qv {

struct PageView {
    enum class HAlign { Left, Center };
    enum class VAlign { Top, Center };

    bool autoWidth = false;         // the paper is as wide as the window, less the bounds
    bool pageViewMode = true;       // separate sheets of the page size, a strip of desk between
    int boundLeftRight = 20;        // pixels of desk at least beside the paper
    int minPageBreakHeight = 5;     // pixels of desk between pages: the gap shrinks with the
    int maxPageBreakHeight = 25;    // zoom from the largest (at 100 % and more) to the smallest
    Qt::PenStyle borderPenStyle = Qt::SolidLine;  // the page's outline; NoPen draws none
    bool backgroundVisible = true;
    QColor color = QColor(0xAC, 0xA8, 0x99);     // the control's colour: the desk
    bool showScrollHint = true;     // the page number beside the scroll box while it is dragged
    HAlign alignPageH = HAlign::Center;
    VAlign alignPageV = VAlign::Center;

    friend bool operator==(const PageView &, const PageView &) = default;
};

struct PageGeometry {
    // In page view the first sheet, one page high; page n stands `pitch()` × n lower. Otherwise
    // the one continuous paper, down to the bottom of the area.
    QRect paper;
    QRect text;   // the column the text wraps in: the paper less its margins
    int gap = 0;  // page view: the desk above the first sheet and between two sheets
    PageFrame sheet;  // page view: one sheet and its margins, in pixels

    int pitch() const { return paper.height() + gap; }
};

// `area`: the editor's contents without the vertical scroll bar; `pixelsPerMillimetre` at the
// editor's zoom.
PageGeometry pageGeometry(const PageView &view, const PageProperties &page, const QRect &area,
                          double pixelsPerMillimetre);

// The middle of the line that shows the text at `position`, down the document's layout.
double lineMiddleY(const QTextDocument &doc, int position);

} // namespace qv
