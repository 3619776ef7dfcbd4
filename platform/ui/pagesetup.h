#pragma once
// The page properties of a page editor: paper format, orientation, margins and page numbering.
// Margins are in centimetres, the editor's program units.

#include <QSizeF>

namespace qv {

enum class PageFormat { A4, A5, Letter };
enum class PageOrientation { Portrait, Landscape };
enum class PageNoHAlign { Left, Center, Right };
enum class PageNoVAlign { Up, Down };

struct PageSetup {
    double leftMargin = 2.0;
    double rightMargin = 2.0;
    double topMargin = 2.0;
    double bottomMargin = 2.0;
    PageFormat format = PageFormat::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    bool pageNoVisible = false;
    bool mirrorMargins = false;
    int pageNoFirst = 1;
    PageNoHAlign pageNoHAlign = PageNoHAlign::Left;
    PageNoVAlign pageNoVAlign = PageNoVAlign::Up;

    friend bool operator==(const PageSetup &, const PageSetup &) = default;
};

// The paper size in millimetres, turned for landscape.
QSizeF pageSizeMillimetres(PageFormat format, PageOrientation orientation);

} // namespace qv
