#pragma once
// The sheet and its margins as text is laid out on them, in whole dots of a layout resolution.
// The page editor and printing both take their pages from here, at the same resolution at 100 %
// zoom, so the author sees the pages break where print, preview and PDF break them.

#include "platform/core/pageproperties.h"

namespace qv {

// Pages are laid out at this resolution: the page editor's at 100 %, and printing's whatever
// the device it paints on.
inline constexpr double kPageLayoutDpi = 96.0;

struct PageFrame {
    int paperWidth = 0;
    int paperHeight = 0;
    int left = 0, right = 0, top = 0, bottom = 0;  // the margins as laid out

    int textWidth() const { return paperWidth - left - right; }
    int textHeight() const { return paperHeight - top - bottom; }
    // The left margin of the sheet at `index` (0 is the first): mirror margins swap left and
    // right on every second sheet, as facing pages have them.
    int leftAt(int index, bool mirrorMargins) const { return mirrorMargins && index % 2 == 1 ? right : left; }
};

// The page's sheet at `dotsPerInch`. Margins (centimetres, maybe negative) never reach off the
// paper and always leave at least 1 cm for the text each way, so every page holds some text
// and a book with absurd margins still ends after finitely many pages.
PageFrame pageFrame(const PageProperties &page, double dotsPerInch);

} // namespace qv
