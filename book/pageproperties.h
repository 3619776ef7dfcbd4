#pragma once
// The page settings of a page editor as the book settings give them. The studio applies one such
// value to each of its page editors.

#include "book/booksettings.h"

namespace qv {

struct PageProperties {
    enum class Orientation { Portrait, Landscape };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Up, Down };
    enum class Format { A4, A5, Letter };

    double leftMargin = 2.0;   // centimetres
    double rightMargin = 2.0;
    double topMargin = 2.0;
    double bottomMargin = 2.0;
    Orientation orientation = Orientation::Portrait;
    bool pageNoVisible = false;
    bool mirrorMargins = false;
    qint32 pageNoFirst = 1;
    HAlign pageNoHAlign = HAlign::Left;
    VAlign pageNoVAlign = VAlign::Up;
    Format pageFormat = Format::A4;

    friend bool operator==(const PageProperties &, const PageProperties &) = default;
};

// Sets `page` from the settings: margins from millimetres to centimetres, the rest as they are.
// An orientation, number position or page format outside its values leaves that property as it
// was. The page-break policy and the five texts are not page properties.
void changeProperties(const BookSettings &settings, PageProperties &page);

} // namespace qv
