#pragma once
// Pieces the command pictures are drawn from, on a 32 × 32 canvas that small buttons scale down.

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

namespace qv::editing::icon {

constexpr int kSide = 32;
inline const QColor kInk(50, 55, 65);
inline const QColor kMark(40, 110, 200);
inline const QColor kGrid(120, 125, 135);

using Draw = std::function<void(QPainter &)>;

using NamedDrawing = std::pair<const char *, Draw>;

// The picture of the named command in `drawings`; a null icon for a name they lack.
QIcon drawnIcon(std::span<const NamedDrawing> drawings, const QString &name);

struct GlyphStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int pixelSize = 22;
};

// Text centred in `box`.
void glyph(QPainter &p, const QString &text, GlyphStyle style = {}, QRect box = QRect(0, 0, kSide, kSide));
// Text lines of a paragraph: each line's left end and length, in eighths of the width.
void lines(QPainter &p, std::initializer_list<std::pair<int, int>> spans, int top = 6);
// A white sheet.
void page(QPainter &p, QRect r);
// A round plus or minus sign.
void sign(QPainter &p, bool plus, QPoint centre = QPoint(25, 25));

} // namespace qv::editing::icon
