/*
 * Draws a ruler beside a page editor and lets its margins be dragged. marks() reads the editor's
 * pageLayout() and moves it into the ruler's own coordinates. In page view it also moves the
 * vertical marks to the sheet holding the caret. Painting, edge hits and dragging each call
 * marks() afresh, so they always follow the editor's latest layout and scroll. A left press picks
 * the margin edge under the pointer, moves drag it, and the release applies the last position and
 * ends the drag. dragTo() changes a copy of the editor's page properties and hands it back only
 * when it differs.
 */
#include "platform/ui/pageruler.h"

#include "platform/ui/pageeditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr int kThickness = 20;
constexpr int kGrip = 4;                 // pixels either side of a margin's edge that take it
// The least text a dragged margin leaves: on an A4 portrait sheet, 21 cm wide with a 2 cm right
// margin, the left margin stops at 21 − 2 − 1 = 18 cm.
constexpr double kMinTextCentimetres = 1.0;
const QColor kMarginShade(0xB8, 0xB8, 0xB8);
const QColor kInk(0x40, 0x40, 0x40);
} // namespace

PageRuler::PageRuler(Qt::Orientation orientation, PageEditor *editor, QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_editor(editor)
{
    // Mouse tracking delivers moves with no button held, so the cursor can change over a margin's
    // edge before any press.
    setMouseTracking(true);
    const auto repaint = [this] { update(); };
    connect(editor, &PageEditor::pageGeometryChanged, this, repaint);
    connect(editor, &QTextEdit::cursorPositionChanged, this, repaint);
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QSize PageRuler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(200, kThickness) : QSize(kThickness, 200);
}

PageRuler::Marks PageRuler::marks() const
{
    Marks m;
    if (!m_editor)
        return m;
    const PageGeometry g = m_editor->pageLayout();
    // The offset from the ruler's origin to the editor's, taken through their common window so the
    // two need not be siblings: editor at x 30 and ruler at x 0 give 30, so a paper left of 20 is
    // drawn at 50.
    const QPoint shift = m_editor->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    if (m_orientation == Qt::Horizontal) {
        m.paperStart = g.paper.left() + shift.x();
        m.textStart = g.text.left() + shift.x();
        // QRect::right() is left + width − 1, so +1 makes the mark the exclusive end.
        m.textEnd = g.text.right() + 1 + shift.x();
        m.paperEnd = g.paper.right() + 1 + shift.x();
        return m;
    }
    if (m_editor->pageView().pageViewMode) {
        const int page = m_editor->pageOf(m_editor->textCursor().position());
        // Steps down to the caret's sheet by its index times g.pitch(), less the scroll: page 2,
        // pitch 1200 and scroll 1500 give 900 plus shift.y.
        const int down = page * g.pitch() - m_editor->verticalScrollBar()->value() + shift.y();
        m.paperStart = g.paper.top() + down;
        m.textStart = g.text.top() + down;
        m.textEnd = g.text.bottom() + 1 + down;
        m.paperEnd = g.paper.bottom() + 1 + down;
    } else {
        // Only the starts are set here; the ends stay −1, which paintEvent draws to the ruler's
        // end and edgeAt() never matches, so only the top margin can be dragged.
        m.paperStart = g.paper.top() + shift.y();
        m.textStart = g.text.top() + shift.y();
    }
    return m;
}

void PageRuler::paintEvent(QPaintEvent *)
{
    if (!m_editor)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const Marks m = marks();
    const bool across = m_orientation == Qt::Horizontal;
    const int length = across ? width() : height();
    const auto band = [&](int from, int to) {
        return across ? QRect(from, 2, to - from, height() - 4) : QRect(2, from, width() - 4, to - from);
    };
    const int paperEnd = m.paperEnd < 0 ? length : m.paperEnd;
    const int textEnd = m.textEnd < 0 ? length : m.textEnd;
    painter.fillRect(band(m.paperStart, paperEnd), kMarginShade);
    // The whole paper goes grey first, then the text band white over it, leaving only the margins
    // grey.
    painter.fillRect(band(m.textStart, textEnd), Qt::white);

    // A tick every quarter centimetre from the paper's edge, longer at the half, numbered at each centimetre.
    const double perCentimetre = m_editor->pixelsPerMillimetre() * 10.0;
    painter.setPen(kInk);
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    const int thickness = across ? height() : width();
    // Starts at quarter 1 so nothing is drawn on the paper's edge. At 40 pixels a centimetre a
    // quarter is 10 pixels, and quarter 4 falls 40 pixels in and is numbered 1.
    for (int quarter = 1; m.paperStart + quarter * perCentimetre / 4 < paperEnd; ++quarter) {
        const int at = m.paperStart + qRound(quarter * perCentimetre / 4);
        // Numbers only fit when a centimetre is at least 12 pixels; below that the centimetre
        // falls through to a half-centimetre tick.
        if (quarter % 4 == 0 && perCentimetre >= 12) {
            const QString number = QString::number(quarter / 4);
            const QRect box = across ? QRect(at - 10, 0, 20, thickness) : QRect(0, at - 10, thickness, 20);
            painter.drawText(box, Qt::AlignCenter, number);
            continue;
        }
        // With a thickness of 20, half-centimetre ticks are 6 pixels long and quarters 3, centred
        // across the ruler.
        const int tick = quarter % 2 == 0 ? thickness / 3 : thickness / 6;
        if (across)
            painter.drawLine(at, thickness / 2 - tick / 2, at, thickness / 2 + tick / 2);
        else
            painter.drawLine(thickness / 2 - tick / 2, at, thickness / 2 + tick / 2, at);
    }
}

int PageRuler::along(const QPoint &point) const
{
    return m_orientation == Qt::Horizontal ? point.x() : point.y();
}

PageRuler::Edge PageRuler::edgeAt(int at) const
{
    const Marks m = marks();
    // The start is tested first, so where both edges lie within the grip the start wins.
    if (std::abs(at - m.textStart) <= kGrip)
        return Edge::Start;
    if (m.textEnd >= 0 && std::abs(at - m.textEnd) <= kGrip)
        return Edge::End;
    return Edge::None;
}

void PageRuler::mousePressEvent(QMouseEvent *event)
{
    // A press away from any edge gives Edge::None, so later moves only set the cursor.
    if (event->button() == Qt::LeftButton)
        m_dragged = edgeAt(along(event->position().toPoint()));
}

void PageRuler::mouseMoveEvent(QMouseEvent *event)
{
    const int at = along(event->position().toPoint());
    if (m_dragged != Edge::None) {
        dragTo(at);
        return;
    }
    const bool onEdge = edgeAt(at) != Edge::None;
    setCursor(!onEdge ? Qt::ArrowCursor : m_orientation == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

void PageRuler::mouseReleaseEvent(QMouseEvent *event)
{
    // The release applies its own position, then any button's release ends the drag.
    if (m_dragged != Edge::None)
        dragTo(along(event->position().toPoint()));
    m_dragged = Edge::None;
}

// The margin becomes the distance from the paper's edge to the pointer, and always leaves the
// text at least a centimetre.
void PageRuler::dragTo(int at)
{
    if (!m_editor)
        return;
    const Marks m = marks();
    const double perCentimetre = m_editor->pixelsPerMillimetre() * 10.0;
    PageProperties page = m_editor->pageProperties();
    const bool across = m_orientation == Qt::Horizontal;
    // References into the copy let one code path set left or top, and right or bottom.
    double &start = across ? page.leftMargin : page.topMargin;
    double &end = across ? page.rightMargin : page.bottomMargin;
    const QSizeF sheet = pageSizeMillimetres(page.pageFormat, page.orientation) / 10.0;
    // Across, the paper's length comes from the marks, so it follows a paper as wide as the
    // window; down, it is the sheet's height.
    const double paper = across ? (m.paperEnd - m.paperStart) / perCentimetre : sheet.height();
    // In hundredths of a centimetre, finer than a margin typed in the book's properties.
    const auto rounded = [](double centimetres) { return std::round(centimetres * 100.0) / 100.0; };
    if (m_dragged == Edge::Start) {
        const double room = paper - end - kMinTextCentimetres;
        // The upper bound is kept at least 0 so std::clamp gets lo ≤ hi when the other margin
        // already leaves under a centimetre. At 40 pixels a centimetre a pointer 800 pixels in
        // asks for 20 cm, which room 18 caps at 18.
        start = rounded(std::clamp((at - m.paperStart) / perCentimetre, 0.0, std::max(0.0, room)));
    } else {
        const double room = paper - start - kMinTextCentimetres;
        // The end margin is measured back from the paper's end to the pointer.
        end = rounded(std::clamp((m.paperEnd - at) / perCentimetre, 0.0, std::max(0.0, room)));
    }
    // Moves that round to the same hundredth leave the editor untouched.
    if (!(page == m_editor->pageProperties()))
        m_editor->setPageProperties(page);
}

} // namespace qv
