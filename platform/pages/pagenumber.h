#pragma once
// A page's number as print, preview, PDF and the page editor draw it: the page properties' first
// number counted on by one a sheet, in the middle of the top or bottom margin (a line's room
// where the margin is smaller), aligned left, centred or right over the sheet's text column.

#include "platform/core/pageframe.h"
#include "platform/core/pageproperties.h"

#include <QFont>

class QPainter;

namespace qv {

// The numbers' font: `base` (the text's default font, sized for the screen at 100 %) sized for
// a sheet drawn at `dotsPerInch`.
QFont pageNumberFont(const QFont &base, double dotsPerInch);

// Paints the number of the sheet at `index` (0 is the first), when the page properties show
// it there; the painter's origin is the sheet's top left corner, its unit the frame's dot.
void paintPageNumber(QPainter &painter, const PageFrame &sheet, const PageProperties &page, int index,
                     const QFont &font);

} // namespace qv
