#pragma once
// A place on one sheet of a paged document.

#include <QPointF>

namespace qv {

struct SheetPlace {
    int sheet = 0;  // 0 is the first sheet
    QPointF point;  // in points from the sheet's top left corner
};

} // namespace qv
