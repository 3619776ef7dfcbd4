#pragma once
// The canvas the formula engine measures and draws through: text metrics (ascent, descent,
// advances, ink boxes) in whole device pixels, a pen and a brush, filled shapes and Bézier paths.
//
// Conventions every implementation keeps:
// - Text is placed by the top-left corner of its cell (the cell is ascent + descent high) and
//   drawn with a transparent background; advances are whole pixels and no kerning is applied.
// - TextHeight is the cell height of the selected font for every string, the empty one too.
// - Rectangle and Ellipse take a box (x1, y1, x2, y2) and cover columns x1..x2-1 and rows
//   y1..y2-1: the outline with the pen, the inside with the brush. Shapes are not antialiased
//   and are filled with the even-odd rule.
// - A character the font lacks (a lone surrogate included) measures and draws as the font's
//   missing-glyph box; GetCharABCWidths reports failure for it.
// Implementations: ImageCanvas (draws into a QImage) and FakeCanvas (fixed metrics, records
// what is drawn, for exact tests).

#include "platform/canvas/color.h"
#include "platform/canvas/logfont.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace qv {

enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };

struct TextMetrics {
    int height = 0;  // cell height: ascent + descent
    int ascent = 0;  // rows from the cell top down to the base line
    int descent = 0; // rows below the base line
};

// Side bearings and ink width of one character: advance = a + b + c.
struct CharABC {
    int a = 0;
    int b = 0;
    int c = 0;
};

// The ink box of one glyph: width and height, and its top-left corner relative to the
// character origin on the base line (x to the right, y upwards).
struct GlyphBox {
    int blackBoxX = 0;
    int blackBoxY = 0;
    int originX = 0;
    int originY = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // Device resolution in pixels per inch.
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    // The area drawing can reach; painting loops stop outside it.
    virtual QRect ClipBox() const = 0;

    // Text.
    virtual void SelectFont(const LogFont &font, TColor textColor) = 0;
    virtual const LogFont &SelectedFont() const = 0;
    virtual TColor TextColor() const = 0;
    virtual TextMetrics GetTextMetrics() = 0;
    virtual int TextWidth(const QString &s) = 0;
    int TextHeight(const QString &) { return GetTextMetrics().height; }
    QSize TextExtent(const QString &s) { return QSize(TextWidth(s), TextHeight(s)); }
    // False when the font lacks the character.
    virtual bool GetCharABCWidths(char16_t ch, CharABC &abc) = 0;
    virtual bool GetGlyphBox(char16_t ch, GlyphBox &box) = 0;
    virtual void TextOut(int x, int y, const QString &s) = 0;

    // Pen and brush for the shapes below.
    virtual void SetPen(TPenStyle style, int width, TColor color) = 0;
    virtual void SetBrush(TBrushStyle style, TColor color) = 0;

    // Shapes.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(const QVector<QPoint> &points) = 0;

    // Paths: BeginPath, figures of PolyBezier (a start point, then three points per cubic
    // segment; each call starts a new figure), CloseFigure, EndPath, then StrokeAndFillPath,
    // which closes open figures, outlines with the pen and fills with the brush.
    virtual void BeginPath() = 0;
    virtual void PolyBezier(const QVector<QPoint> &points) = 0;
    virtual void CloseFigure() = 0;
    virtual void EndPath() = 0;
    virtual void StrokeAndFillPath() = 0;
};

} // namespace qv
