/*
 * Records each text and shape call as an Op and answers every metric query from the em size alone,
 * so tests can compare exact numbers and strings. Shape ops take the pen and brush colours current
 * at the call, or clNone when hidden. Paths gather PolyBezier points from BeginPath until
 * StrokeAndFillPath, which emits one Path op.
 */
#include "fakecanvas.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int kDefaultEm = 13;
constexpr long long kMaxEm = 1 << 20;

QString PointsText(const QVector<QPoint> &pts)
{
    QStringList parts;
    for (const QPoint &p : pts)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}
} // namespace

QString FakeCanvas::Op::ToString() const
{
    switch (kind) {
    case OpKind::Text:
        return QStringLiteral("TextOut %1 \"%2\"").arg(PointsText(points), text);
    case OpKind::Rectangle:
        return QStringLiteral("Rectangle %1").arg(PointsText(points));
    case OpKind::Ellipse:
        return QStringLiteral("Ellipse %1").arg(PointsText(points));
    case OpKind::Polygon:
        return QStringLiteral("Polygon %1").arg(PointsText(points));
    case OpKind::Path:
        return QStringLiteral("Path %1").arg(PointsText(points));
    }
    return {};
}

QStringList FakeCanvas::OpStrings() const
{
    QStringList out;
    for (const Op &op : m_ops)
        out << op.ToString();
    return out;
}

bool FakeCanvas::IsMissing(char16_t ch)
{
    // Surrogate code units count as missing, so a surrogate pair measured unit by unit fails on
    // both halves.
    return (ch >= 0xD800 && ch <= 0xDFFF) || (ch >= 0xE000 && ch <= 0xF8FF);
}

int FakeCanvas::EmSize() const
{
    if (m_font.height == 0)
        return kDefaultEm;
    // The negation is done in long long because negating INT_MIN overflows int; the clamp keeps p
    // + p / 4 and 3 * p / 4 inside int.
    const long long h = m_font.height < 0 ? -(long long)m_font.height : (long long)m_font.height;
    return (int)std::clamp<long long>(h, 1, kMaxEm);
}

int FakeCanvas::Advance() const
{
    return std::max(1, EmSize() / 2);
}

void FakeCanvas::SelectFont(const LogFont &font, TColor textColor)
{
    m_font = font;
    m_textColor = textColor;
}

TextMetrics FakeCanvas::GetTextMetrics()
{
    const int p = EmSize();
    return TextMetrics{p + p / 4, p, p / 4};
}

int FakeCanvas::TextWidth(const QString &s)
{
    long long chars = 0;
    // A surrogate pair counts as one character and a lone surrogate as one on its own: "a"
    // followed by an emoji is 3 units, 2 characters, width 12 at p = 13.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        ++chars;
    }
    return (int)std::min<long long>(chars * Advance(), INT_MAX);
}

bool FakeCanvas::GetCharABCWidths(char16_t ch, CharABC &abc)
{
    if (IsMissing(ch))
        return false;
    const int p = EmSize();
    const int adv = Advance();
    abc = CharABC{0, adv, 0};
    // A + B + C stays equal to the advance: at p = 13, "f" gives -2, 10, -2 and "j" gives -2, 8,
    // 0.
    if (ch == u'f')
        abc = CharABC{-(p / 6), adv + 2 * (p / 6), -(p / 6)};
    else if (ch == u'j')
        abc = CharABC{-(p / 6), adv + p / 6, 0};
    return true;
}

bool FakeCanvas::GetGlyphBox(char16_t ch, GlyphBox &box)
{
    CharABC abc;
    if (!GetCharABCWidths(ch, abc))
        return false;
    const int p = EmSize();
    const int adv = Advance();
    if (ch == u'_') {
        box = GlyphBox{adv, std::max(1, p / 12), 0, -1};
    } else if (ch == u'+') {
        const int w = std::max(1, adv - 2);
        // At p = 13: advance 6, so the box is 4 by 4 and its top is 6 + 2 = 8.
        box = GlyphBox{w, w, 1, p / 2 + w / 2};
    } else {
        box = GlyphBox{abc.b, 3 * p / 4, abc.a, 3 * p / 4};
    }
    return true;
}

void FakeCanvas::TextOut(int x, int y, const QString &s)
{
    Op op{OpKind::Text, {QPoint(x, y)}, {}, s, m_font, m_textColor, m_textColor};
    m_ops.push_back(op);
}

void FakeCanvas::SetPen(TPenStyle style, int, TColor color)
{
    // Any style other than solid makes later shapes record clNone; the width is ignored.
    m_penVisible = style == TPenStyle::psSolid;
    m_penColor = color;
}

void FakeCanvas::SetBrush(TBrushStyle style, TColor color)
{
    m_brushVisible = style == TBrushStyle::bsSolid;
    m_brushColor = color;
}

FakeCanvas::Op FakeCanvas::ShapeOp(OpKind kind, const QVector<QPoint> &points) const
{
    return Op{kind, points, {}, {}, m_font, m_brushVisible ? m_brushColor : clNone, m_penVisible ? m_penColor : clNone};
}

void FakeCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    m_ops.push_back(ShapeOp(OpKind::Rectangle, {QPoint(x1, y1), QPoint(x2, y2)}));
}

void FakeCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    m_ops.push_back(ShapeOp(OpKind::Ellipse, {QPoint(x1, y1), QPoint(x2, y2)}));
}

void FakeCanvas::Polygon(const QVector<QPoint> &points)
{
    m_ops.push_back(ShapeOp(OpKind::Polygon, points));
}

void FakeCanvas::BeginPath()
{
    m_path = ShapeOp(OpKind::Path, {});
}

void FakeCanvas::PolyBezier(const QVector<QPoint> &points)
{
    m_path.points += points;
    // figures keeps each call's point count so the flat point list can be split back into figures.
    m_path.figures.push_back((int)points.size());
}

void FakeCanvas::StrokeAndFillPath()
{
    // Colours come from the pen and brush current at this call, not at BeginPath.
    Op op = ShapeOp(OpKind::Path, m_path.points);
    op.figures = m_path.figures;
    m_ops.push_back(op);
    m_path = ShapeOp(OpKind::Path, {});
}

} // namespace qv
