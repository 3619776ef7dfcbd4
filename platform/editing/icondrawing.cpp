/*
 * Draws command icons on a transparent 32-pixel square pixmap. drawnIcon looks up a drawing
 * function by name and runs it on an antialiased painter. The drawing functions build their
 * pictures from the helpers here: centred glyphs, paragraph lines, a white sheet and a plus or
 * minus badge. Several helpers leave their pen, brush or font on the painter, so a later piece
 * should set its own.
 */
#include "platform/editing/icondrawing.h"

#include <QFont>
#include <QPixmap>

#include <algorithm>

namespace qv::editing::icon {

QIcon drawnIcon(std::span<const NamedDrawing> drawings, const QString &name)
{
    // When names repeat, the first matching entry wins.
    const auto found = std::find_if(drawings.begin(), drawings.end(),
                                    [&](const NamedDrawing &d) { return name == QLatin1String(d.first); });
    if (found == drawings.end())
        return {};
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    painter.end();
    return QIcon(pixmap);
}

void glyph(QPainter &p, const QString &text, GlyphStyle style, QRect box)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strike);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, text);
}

void lines(QPainter &p, std::initializer_list<std::pair<int, int>> spans, int top)
{
    int y = top;
    for (const auto &[from, length] : spans) {
        // Eighths map onto the 26 pixels between 3-pixel margins, with integer division: from 2
        // and length 4 give x 3 + 52/8 = 9 and width 104/8 = 13. Each bar is 3 pixels high and the
        // next one starts 6 pixels lower.
        p.fillRect(QRect(3 + from * 26 / 8, y, length * 26 / 8, 3), kInk);
        y += 6;
    }
}

void page(QPainter &p, QRect r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

void sign(QPainter &p, bool plus, QPoint centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(plus ? QColor(40, 150, 60) : QColor(200, 50, 40));
    p.drawEllipse(centre, 7, 7);
    p.setPen(QPen(Qt::white, 2.5));
    p.drawLine(centre + QPoint(-4, 0), centre + QPoint(4, 0));
    if (plus)
        p.drawLine(centre + QPoint(0, -4), centre + QPoint(0, 4));
}

} // namespace qv::editing::icon
