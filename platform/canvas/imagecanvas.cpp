/*
 * Implements the canvas on a QPainter that is opened lazily on the image. Text goes through a
 * RasterFont, one for each selected LogFont, and is drawn as a glyph run at whole-pixel advances.
 * Shapes and paths use the pen and brush set last, with coordinates clamped to a bounded range.
 * SelectFont only records the font; the RasterFont is found or built on the next measuring or
 * drawing call. Figures gather in m_path from BeginPath until StrokeAndFillPath, which draws and
 * clears them.
 */
#include "platform/canvas/imagecanvas.h"

#include <QGlyphRun>
#include <algorithm>
#include <climits>
#include <cmath>

namespace qv {

namespace {
// A long formula may select many sizes of many styles; past this the oldest fonts are dropped.
constexpr size_t kMaxCachedFonts = 64;

// Coordinates far outside any image are brought to this range, so the painter's fixed-point
// arithmetic never overflows; what lies there is invisible either way.
constexpr int kCoordinateLimit = 1 << 24;

int Clamp(long long v)
{
    return (int)std::clamp<long long>(v, -kCoordinateLimit, kCoordinateLimit);
}

QPoint Clamp(const QPoint &p)
{
    return QPoint(Clamp(p.x()), Clamp(p.y()));
}

QVector<QPoint> Clamp(const QVector<QPoint> &points)
{
    QVector<QPoint> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out.push_back(Clamp(p));
    return out;
}

// The pixels of a box (x1, y1, x2, y2) without its right column and bottom row; empty when it
// has no columns or rows.
QRect BoxPixels(int x1, int y1, int x2, int y2)
{
    const int left = Clamp(std::min(x1, x2));
    const int top = Clamp(std::min(y1, y2));
    const int right = Clamp(std::max(x1, x2));
    const int bottom = Clamp(std::max(y1, y2));
    // Clamping comes before the subtraction, so right - left stays within int; the box (10, 5, 4,
    // 8) gives left 4, top 5, width 6 and height 3, which is columns 4..9 and rows 5..7.
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

ImageCanvas::ImageCanvas(QImage *image, int logPixelsX, int logPixelsY)
    : m_image(image), m_dpiX(logPixelsX > 0 ? logPixelsX : 96), m_dpiY(logPixelsY > 0 ? logPixelsY : 96)
{
    m_path.setFillRule(Qt::OddEvenFill);
}

ImageCanvas::~ImageCanvas()
{
    End();
}

void ImageCanvas::End()
{
    if (m_painter.isActive())
        m_painter.end();
}

QRect ImageCanvas::ClipBox() const
{
    return m_image ? m_image->rect() : QRect();
}

QPainter &ImageCanvas::Painter()
{
    // The painter begins only on a non-null image, so callers check isActive, since it may still
    // be closed.
    if (!m_painter.isActive() && m_image && !m_image->isNull()) {
        m_painter.begin(m_image);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
    }
    return m_painter;
}

void ImageCanvas::SelectFont(const LogFont &font, TColor textColor)
{
    m_textColor = textColor;
    // The cached font pointer is kept only when the font is unchanged; the colour is stored either
    // way because it is not part of the cache key.
    if (m_font && font == m_logFont)
        return;
    m_logFont = font;
    m_font = nullptr;
}

const RasterFont &ImageCanvas::Font()
{
    if (m_font)
        return *m_font;
    for (auto &entry : m_fonts) {
        if (entry.first == m_logFont) {
            m_font = entry.second.get();
            return *m_font;
        }
    }
    // The list stays in creation order, so erasing the front drops the earliest built font; m_font
    // is null at this point, so no pointer to the erased font remains.
    if (m_fonts.size() >= kMaxCachedFonts)
        m_fonts.erase(m_fonts.begin());
    m_fonts.emplace_back(m_logFont, std::make_unique<RasterFont>(m_logFont, m_dpiY));
    m_font = m_fonts.back().second.get();
    return *m_font;
}

int ImageCanvas::TextWidth(const QString &s)
{
    const RasterFont &f = Font();
    long long w = 0;
    for (quint32 g : f.Glyphs(s))
        w += f.Advance(g);
    // The advances are summed in 64 bits and capped at INT_MAX, so a very long string cannot
    // overflow the result.
    return (int)std::min<long long>(w, INT_MAX);
}

bool ImageCanvas::GetCharABCWidths(char16_t ch, CharABC &abc)
{
    const RasterFont &f = Font();
    const quint32 g = f.Glyph(ch);
    // Glyph 0 means the font lacks the character, which is reported as failure.
    if (g == 0)
        return false;
    const int advance = f.Advance(g);
    GlyphBox box;
    if (!f.InkBox(g, box)) {
        // A glyph without ink, such as a space, puts its whole advance into the trailing bearing.
        abc = CharABC{0, 0, advance};
        return true;
    }
    abc.a = box.originX;
    abc.b = box.blackBoxX;
    // c takes whatever remains, so a + b + c always equals the advance; it is negative when the
    // ink reaches past the advance.
    abc.c = advance - abc.a - abc.b;
    return true;
}

bool ImageCanvas::GetGlyphBox(char16_t ch, GlyphBox &box)
{
    const RasterFont &f = Font();
    const quint32 g = f.Glyph(ch);
    if (g == 0)
        return false;
    if (!f.InkBox(g, box))
        box = GlyphBox{1, 1, 0, 0}; // a blank glyph has a one-pixel box at the origin
    return true;
}

void ImageCanvas::TextOut(int x, int y, const QString &s)
{
    if (s.isEmpty())
        return;
    const RasterFont &f = Font();
    QPainter &p = Painter();
    if (!p.isActive())
        return;
    const QVector<quint32> glyphs = f.Glyphs(s);
    QVector<QPointF> positions;
    positions.reserve(glyphs.size());
    long long pen = 0;
    for (quint32 g : glyphs) {
        // Each glyph sits on the base line, ascent rows below the cell top, at the running sum of
        // rounded advances, so drawn text matches TextWidth.
        positions.push_back(QPointF((qreal)pen, f.Metrics().ascent));
        pen += f.Advance(g);
    }
    QGlyphRun run;
    run.setRawFont(f.Raw());
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    p.save();
    // Translating first makes the escapement rotation turn the text about its cell's top-left
    // corner; escapement counts counter-clockwise while the painter's positive angle turns
    // clockwise on a y-down image, hence the minus sign.
    p.translate(Clamp(x), Clamp(y));
    if (m_logFont.escapement != 0)
        p.rotate(-m_logFont.escapement / 10.0);
    p.setPen(ToQColor(m_textColor));
    p.drawGlyphRun(QPointF(0, 0), run);
    // Underline and strike-out are drawn here, along the advances: the painter's own ones land
    // away from a run drawn on a moved painter.
    const int ascent = f.Metrics().ascent;
    const int thickness = std::max(1, (int)std::lround(f.Raw().lineThickness()));
    // A rule spans the summed advances, the same width TextWidth reports, in the text colour.
    auto rule = [&](int top) { p.fillRect(QRect(0, top, (int)std::min<long long>(pen, INT_MAX), thickness), p.pen().color()); };
    if (m_logFont.underline)
        rule(ascent + std::max(1, (int)std::lround(f.Raw().underlinePosition())));
    if (m_logFont.strikeOut)
        rule(ascent - (int)std::lround(ascent / 3.0) - thickness / 2);
    p.restore();
}

void ImageCanvas::SetPen(TPenStyle style, int width, TColor color)
{
    m_penStyle = style;
    // Widths below 1 are stored as 1.
    m_penWidth = std::max(1, width);
    m_penColor = color;
}

void ImageCanvas::SetBrush(TBrushStyle style, TColor color)
{
    m_brushStyle = style;
    m_brushColor = color;
}

void ImageCanvas::ApplyPenAndBrush(QPainter &p) const
{
    if (m_penStyle == TPenStyle::psClear) {
        p.setPen(Qt::NoPen);
    } else {
        QPen pen(ToQColor(m_penColor));
        pen.setWidth(m_penWidth == 1 ? 0 : m_penWidth); // width 0: Qt's one-pixel cosmetic pen
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    }
    if (m_brushStyle == TBrushStyle::bsClear)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(ToQColor(m_brushColor));
}

QPainter *ImageCanvas::ShapePainter(const QRect &box)
{
    if (box.isEmpty())
        return nullptr;
    QPainter &p = Painter();
    return p.isActive() ? &p : nullptr;
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect box = BoxPixels(x1, y1, x2, y2);
    QPainter *p = ShapePainter(box);
    if (!p)
        return;
    // The fill covers the whole box, and the outline is then drawn over its edge pixels.
    if (m_brushStyle == TBrushStyle::bsSolid)
        p->fillRect(box, ToQColor(m_brushColor));
    if (m_penStyle == TPenStyle::psSolid) {
        ApplyPenAndBrush(*p);
        // With the brush cleared, drawRect adds only the outline; any fill was already done by
        // fillRect.
        p->setBrush(Qt::NoBrush);
        // A cosmetic rectangle covers one column and row more than its size.
        p->drawRect(box.adjusted(0, 0, -1, -1));
    }
}

void ImageCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = BoxPixels(x1, y1, x2, y2);
    QPainter *p = ShapePainter(box);
    if (!p)
        return;
    ApplyPenAndBrush(*p);
    // Shrinking the box by one keeps the ellipse within columns x1..x2-1 and rows y1..y2-1.
    p->drawEllipse(box.adjusted(0, 0, -1, -1));
}

void ImageCanvas::Polygon(const QVector<QPoint> &points)
{
    if (points.isEmpty())
        return;
    QPainter &p = Painter();
    if (!p.isActive())
        return;
    ApplyPenAndBrush(p);
    const QVector<QPoint> clamped = Clamp(points);
    p.drawPolygon(clamped.constData(), (int)clamped.size(), Qt::OddEvenFill);
}

void ImageCanvas::BeginPath()
{
    m_path = QPainterPath();
    m_path.setFillRule(Qt::OddEvenFill);
    m_figureOpen = false;
}

void ImageCanvas::PolyBezier(const QVector<QPoint> &points)
{
    if (points.isEmpty())
        return;
    // Each PolyBezier call starts a new figure, so a figure that is still open is closed first.
    if (m_figureOpen)
        m_path.closeSubpath();
    const QVector<QPoint> pts = Clamp(points);
    m_path.moveTo(pts.first());
    // The points after the start are taken in threes, and one or two left over are ignored; 7
    // points make two cubic segments.
    for (qsizetype i = 1; i + 2 < pts.size(); i += 3)
        m_path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    m_figureOpen = true;
}

void ImageCanvas::CloseFigure()
{
    if (m_figureOpen)
        m_path.closeSubpath();
    m_figureOpen = false;
}

void ImageCanvas::EndPath()
{
    CloseFigure();
}

void ImageCanvas::StrokeAndFillPath()
{
    CloseFigure();
    QPainter &p = Painter();
    if (p.isActive() && !m_path.isEmpty()) {
        ApplyPenAndBrush(p);
        p.drawPath(m_path);
    }
    // The path is reset after drawing, so a second call with no new figures draws nothing.
    BeginPath();
}

} // namespace qv
