/*
 * Adds the page editor's view-mode buttons and builds the PageView that each mode hands to the
 * editor. addViewModeButtons walks kButtons in order, so a button's index is its place in that
 * table. It gives each button a fixed width and a 12-pixel icon painted by the entry's draw
 * function. Normal and Web both come from continuousView and differ only in autoWidth and the
 * scroll hint, while Break Pages passes a default-constructed PageView.
 */
#include "studio/window/viewmodes.h"

#include "platform/ui/pageeditor.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <functional>

namespace qv {

namespace {

constexpr int kButtonWidth = 15;
constexpr int kIconSide = 12;
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kInk(50, 55, 65);

// The icons of the three buttons: lines of text; lines around a globe; two sheets.
QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

void textLines(QPainter &p)
{
    // Rows fall at y = 2, 5, 8 and 11, with even rows 10 pixels long and odd rows 9, so the lines
    // end raggedly like text.
    for (int y = 2; y < kIconSide; y += 3)
        p.fillRect(QRect(1, y, y % 2 ? 9 : 10, 1), kInk);
}

void globe(QPainter &p)
{
    p.setPen(QPen(kInk, 1));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    // The inner ellipse is 4 wide and centred in the 9-wide outline, so with the horizontal line
    // it draws a meridian and the equator.
    p.drawEllipse(QRectF(4, 1.5, 4, 9));
    p.drawLine(QPointF(1.5, 6), QPointF(10.5, 6));
}

void sheets(QPainter &p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kWhite);
    p.drawRect(QRectF(0.5, 0.5, 6, 8));
    // Drawn second with a white brush, this sheet covers the lower right of the first, so it reads
    // as lying on top.
    p.drawRect(QRectF(4.5, 3.5, 6, 8));
}

struct Button {
    const char *caption;
    void (*draw)(QPainter &);
    bool down;
};

// Only Break Pages starts down, which matches the default PageView that setViewBreakPages passes.
const Button kButtons[] = {
    {"Normal", textLines, false},
    {"Web", globe, false},
    {"Break Pages", sheets, true},
};

// What "Normal" and "Web" share: one white continuous document at the left, without outline.
PageView continuousView(bool autoWidth, bool showScrollHint)
{
    PageView v;
    v.autoWidth = autoWidth;
    v.pageViewMode = false;
    v.boundLeftRight = 0;
    v.minPageBreakHeight = 0;
    v.maxPageBreakHeight = 0;
    v.borderPenStyle = Qt::NoPen;
    v.backgroundVisible = false;
    v.color = kWhite;
    v.showScrollHint = showScrollHint;
    v.alignPageH = PageView::HAlign::Left;
    v.alignPageV = PageView::VAlign::Top;
    return v;
}

} // namespace

void addViewModeButtons(PageEditor &editor)
{
    for (const Button &b : kButtons) {
        QToolButton *button = editor.addMenuHButton(QString::fromLatin1(b.caption), drawnIcon(b.draw));
        button->setFixedWidth(kButtonWidth);
        button->setChecked(b.down);
    }
}

void setViewNormal(PageEditor &editor)
{
    editor.setPageView(continuousView(false, true));
}

void setViewWeb(PageEditor &editor)
{
    editor.setPageView(continuousView(true, false));
}

void setViewBreakPages(PageEditor &editor)
{
    editor.setPageView(PageView());  // the editor's own settings at start are those of this mode
}

} // namespace qv
