#pragma once
// The canvas that draws into a QImage with QPainter. Text is drawn glyph by glyph at whole-pixel
// advances (no kerning, no ligatures), placed by the top of its cell; shapes are drawn without
// antialiasing and filled with the even-odd rule.
// The image is not owned. The painter stays open between calls; End() closes it so the caller
// may resize or replace the image, and the next drawing call opens it again.

#include "platform/canvas/canvas.h"
#include "platform/canvas/rasterfont.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <memory>
#include <vector>

namespace qv {

class ImageCanvas final : public TCanvas {
public:
    explicit ImageCanvas(QImage *image, int logPixelsX = 96, int logPixelsY = 96);
    ~ImageCanvas() override;

    void End();

    int LogPixelsX() const override { return m_dpiX; }
    int LogPixelsY() const override { return m_dpiY; }
    QRect ClipBox() const override;

    void SelectFont(const LogFont &font, TColor textColor) override;
    const LogFont &SelectedFont() const override { return m_logFont; }
    TColor TextColor() const override { return m_textColor; }
    TextMetrics GetTextMetrics() override { return Font().Metrics(); }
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
    void CloseFigure() override;
    void EndPath() override;
    void StrokeAndFillPath() override;

private:
    const RasterFont &Font();
    QPainter &Painter();
    // The open painter for a shape with this box, or null when there is nothing to draw.
    QPainter *ShapePainter(const QRect &box);
    void ApplyPenAndBrush(QPainter &p) const;

    QImage *m_image;
    int m_dpiX;
    int m_dpiY;
    QPainter m_painter;

    LogFont m_logFont;
    TColor m_textColor = clBlack;
    const RasterFont *m_font = nullptr;
    // Fonts selected so far; a formula uses a handful, so a short list beats hashing.
    std::vector<std::pair<LogFont, std::unique_ptr<RasterFont>>> m_fonts;

    TPenStyle m_penStyle = TPenStyle::psSolid;
    int m_penWidth = 1;
    TColor m_penColor = clBlack;
    TBrushStyle m_brushStyle = TBrushStyle::bsSolid;
    TColor m_brushColor = clWhite;

    QPainterPath m_path;
    bool m_figureOpen = false;
};

} // namespace qv
