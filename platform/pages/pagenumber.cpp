/*
 * Sizes the page-number font for the resolution a sheet is drawn at, and paints one sheet's number
 * into a band at the top or bottom of the paper. The band is placed horizontally over the text
 * column; the caller passes the sized font to each paint call.
 */
#include "platform/pages/pagenumber.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace qv {

namespace {
constexpr double kPointsPerInch = 72.0;
constexpr double kScreenDpi = 96.0;  // what a font given in pixels is sized for
} // namespace

QFont pageNumberFont(const QFont &base, double dotsPerInch)
{
    QFont sized = base;
    // Points convert at 72 per inch, and a pixel size is taken as meant for 96 dpi. For example,
    // 10 pt at 300 dpi gives 41.67, which rounds to 42 px, and 13 px at 192 dpi gives 26 px.
    const double pixels = base.pointSizeF() > 0 ? base.pointSizeF() * dotsPerInch / kPointsPerInch
                                                : base.pixelSize() * dotsPerInch / kScreenDpi;
    // The result is at least one pixel, even for a tiny resolution or a font with neither size
    // set.
    sized.setPixelSize(std::max(1, qRound(pixels)));
    return sized;
}

void paintPageNumber(QPainter &painter, const PageFrame &sheet, const PageProperties &page, int index,
                     const QFont &font)
{
    if (!page.showsPageNumber(index))
        return;
    const double lineHeight = QFontMetricsF(font).height();
    const bool atTop = page.pageNoVAlign == PageProperties::VAlign::Up;
    // The band is the margin, or one line where the margin is smaller. For example, a 20-dot
    // bottom margin with a 30-dot line gives a band 30 high starting at paperHeight − 30.
    const double band = std::max(double(atTop ? sheet.top : sheet.bottom), lineHeight);
    const double y = atTop ? 0.0 : sheet.paperHeight - band;
    Qt::Alignment align = Qt::AlignVCenter;
    switch (page.pageNoHAlign) {
    case PageProperties::HAlign::Left: align |= Qt::AlignLeft; break;
    case PageProperties::HAlign::Center: align |= Qt::AlignHCenter; break;
    case PageProperties::HAlign::Right: align |= Qt::AlignRight; break;
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(sheet.leftAt(index, page.mirrorMargins), y, sheet.textWidth(), band), int(align),
                     QString::number(qint64(page.pageNoFirst) + index));
    painter.restore();
}

} // namespace qv
