#pragma once
// A canvas with fixed, simple metrics that records what is drawn, for exact tests.
//
// Metrics, from the em size p of the selected font (p = |height|, 13 for height 0; at least 1):
//   ascent      p
//   descent     p / 4                      (integer division)
//   cell height p + p / 4                  (TextHeight of every string)
//   advance     max(1, p / 2) for every character; a surrogate pair is one character
//   bearings    A = C = 0, B = advance; except "f": A = C = -(p / 6); "j": A = -(p / 6), C = 0
//   ink box     default: x from A, B wide; top 3p/4 above the base line, 3p/4 high
//               "_": x from 0, advance wide; top 1 below the base line, max(1, p / 12) high
//               "+": x from 1, max(1, advance - 2) wide and as high; top p/2 + width/2 above
//                    the base line
//   missing     lone surrogates and the private use area U+E000..U+F8FF: GetCharABCWidths and
//               GetGlyphBox fail; they measure like any other character
// At height -13 (10 points at 96 dpi) that is: cell 16, ascent 13, descent 3, advance 6, "_" 1
// high. Resolution 96 x 96 and clip box 2000 x 1000 unless set.

#include "platform/canvas/canvas.h"

#include <QStringList>

namespace qv {

class FakeCanvas final : public TCanvas {
public:
    enum class OpKind { Text, Rectangle, Ellipse, Polygon, Path };

    // One recorded drawing call. Text: points = {(x, y)}, text, font, color = text colour.
    // Shapes: points = the corners or vertices given (Rectangle and Ellipse: (x1, y1), (x2, y2));
    // Path: every point of every PolyBezier, figures separated in `figures` (point counts);
    // color = brush colour, penColor = pen colour.
    struct Op {
        OpKind kind;
        QVector<QPoint> points;
        QVector<int> figures;
        QString text;
        LogFont font;
        TColor color = clBlack;
        TColor penColor = clBlack;
        // "TextOut 3,4 "ab"", "Rectangle 0,0 5,5", "Polygon 1,1 2,2 3,1", ...
        QString ToString() const;
    };

    FakeCanvas() = default;
    FakeCanvas(int logPixelsX, int logPixelsY) : m_dpiX(logPixelsX), m_dpiY(logPixelsY) {}

    void SetClipBox(const QRect &r) { m_clip = r; }

    const QVector<Op> &Ops() const { return m_ops; }
    QStringList OpStrings() const;
    void ClearOps() { m_ops.clear(); }

    // The em size the metrics above use for the selected font.
    int EmSize() const;

    int LogPixelsX() const override { return m_dpiX; }
    int LogPixelsY() const override { return m_dpiY; }
    QRect ClipBox() const override { return m_clip; }

    void SelectFont(const LogFont &font, TColor textColor) override;
    const LogFont &SelectedFont() const override { return m_font; }
    TColor TextColor() const override { return m_textColor; }
    TextMetrics GetTextMetrics() override;
    int TextWidth(const QString &s) override;
    bool GetCharABCWidths(char16_t ch, CharABC &abc) override;
    bool GetGlyphBox(char16_t ch, GlyphBox &box) override;
    void TextOut(int x, int y, const QString &s) override;

    void SetPen(TPenStyle style, int width, TColor color) override;
    void SetBrush(TBrushStyle style, TColor color) override;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(const QVector<QPoint> &points) override;

    void BeginPath() override;
    void PolyBezier(const QVector<QPoint> &points) override;
    void CloseFigure() override {}
    void EndPath() override {}
    void StrokeAndFillPath() override;

    static bool IsMissing(char16_t ch);

private:
    int Advance() const;
    Op ShapeOp(OpKind kind, const QVector<QPoint> &points) const;

    int m_dpiX = 96;
    int m_dpiY = 96;
    QRect m_clip = QRect(0, 0, 2000, 1000);
    LogFont m_font;
    TColor m_textColor = clBlack;
    TColor m_penColor = clBlack;
    TColor m_brushColor = clWhite;
    bool m_penVisible = true;
    bool m_brushVisible = true;
    Op m_path{OpKind::Path, {}, {}, {}, {}, clBlack, clBlack};
    QVector<Op> m_ops;
};

} // namespace qv
