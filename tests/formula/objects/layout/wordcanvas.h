/*
 * Forwards every canvas call to the public FakeCanvas member, so fonts, metrics and recorded
 * operations are all the fake's, and tests read the operations from fake. Only TextWidth first
 * looks the whole string up in widths.
 */
#pragma once
// The fake canvas with chosen widths for some words: layout that centres text on other parts
// can then be tested with the exact widths a case names. Everything else is the fake's.

#include "tests/support/fakecanvas.h"

#include <QHash>

namespace qv::test {

class WordCanvas final : public TCanvas {
public:
    FakeCanvas fake;
    QHash<QString, int> widths;

    int LogPixelsX() const override { return fake.LogPixelsX(); }
    int LogPixelsY() const override { return fake.LogPixelsY(); }
    QRect ClipBox() const override { return fake.ClipBox(); }
    void SelectFont(const LogFont &font, TColor color) override { fake.SelectFont(font, color); }
    const LogFont &SelectedFont() const override { return fake.SelectedFont(); }
    TColor TextColor() const override { return fake.TextColor(); }
    TextMetrics GetTextMetrics() override { return fake.GetTextMetrics(); }
    // The lookup is by whole string: with widths["sin"] = 20, "sin" measures 20 but "si" or "sin "
    // fall back to the fake. Per-character widths and glyph boxes still come from the fake, so
    // code that measures letter by letter does not see the chosen widths.
    int TextWidth(const QString &s) override { return widths.value(s, fake.TextWidth(s)); }
    bool GetCharABCWidths(char16_t ch, CharABC &abc) override { return fake.GetCharABCWidths(ch, abc); }
    bool GetGlyphBox(char16_t ch, GlyphBox &box) override { return fake.GetGlyphBox(ch, box); }
    void TextOut(int x, int y, const QString &s) override { fake.TextOut(x, y, s); }
    void SetPen(TPenStyle style, int width, TColor color) override { fake.SetPen(style, width, color); }
    void SetBrush(TBrushStyle style, TColor color) override { fake.SetBrush(style, color); }
    void Rectangle(int x1, int y1, int x2, int y2) override { fake.Rectangle(x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { fake.Ellipse(x1, y1, x2, y2); }
    void Polygon(const QVector<QPoint> &points) override { fake.Polygon(points); }
    void BeginPath() override { fake.BeginPath(); }
    void PolyBezier(const QVector<QPoint> &points) override { fake.PolyBezier(points); }
    void CloseFigure() override { fake.CloseFigure(); }
    void EndPath() override { fake.EndPath(); }
    void StrokeAndFillPath() override { fake.StrokeAndFillPath(); }
};

} // namespace qv::test
