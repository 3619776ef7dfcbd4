#pragma once
// The page properties of a page editor: paper format, orientation, margins in centimetres (the
// editor's program units) and page numbering, with or without a title page. The book settings map onto them; the page editor
// lays its page out from them.

#include <QSizeF>
#include <QtGlobal>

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
    // The first page is a title page: it shows no page number, though the numbering counts it.
    bool titlePage = false;

    // Whether the page at `index` (0 is the first page) shows its number.
    bool showsPageNumber(int index) const { return pageNoVisible && !(titlePage && index == 0); }

    friend bool operator==(const PageProperties &, const PageProperties &) = default;
};

// The paper size in millimetres, turned for landscape.
QSizeF pageSizeMillimetres(PageProperties::Format format, PageProperties::Orientation orientation);

} // namespace qv
