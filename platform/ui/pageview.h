#pragma once
// How a page editor presents its document: a page on a desk, or one continuous document as wide
// as the page or as the window. The settings keep the names the page editor is configured by
// (page, view and background properties and the control's colour), and pageGeometry() turns
// them and the page properties into where the paper and the text column stand.
//
// What this stand-in does not do: the document is one continuous page, so the page-break
// heights and the vertical alignment of the page are kept but change nothing on screen, and the
// desk has no picture of its own: `backgroundVisible` is kept, the desk is the control's colour.

#include "platform/core/pageproperties.h"

#include <QColor>
#include <QRect>

namespace qv {

struct PageView {
    enum class HAlign { Left, Center };
    enum class VAlign { Top, Center };

    bool autoWidth = false;         // the paper is as wide as the window, less the bounds
    bool pageViewMode = true;       // the page stands below a strip of desk, in its outline
    int boundLeftRight = 20;        // pixels of desk at least beside the paper
    int minPageBreakHeight = 5;     // pixels of desk between pages
    int maxPageBreakHeight = 25;
    Qt::PenStyle borderPenStyle = Qt::SolidLine;  // the page's outline; NoPen draws none
    bool backgroundVisible = true;
    QColor color = QColor(0xAC, 0xA8, 0x99);     // the control's colour: the desk
    bool showScrollHint = true;     // the page number beside the scroll box while it is dragged
    HAlign alignPageH = HAlign::Center;
    VAlign alignPageV = VAlign::Center;

    friend bool operator==(const PageView &, const PageView &) = default;
};

struct PageGeometry {
    QRect paper;  // the white sheet
    QRect text;   // the column the text wraps in: the paper less its margins
};

// `area`: the editor's contents without the vertical scroll bar; `pixelsPerMillimetre` at the
// editor's zoom.
PageGeometry pageGeometry(const PageView &view, const PageProperties &page, const QRect &area,
                          double pixelsPerMillimetre);

} // namespace qv
