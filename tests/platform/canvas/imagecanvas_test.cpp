// The painter canvas: whole-pixel text metrics of the formula face at 10 points and 96 dpi, whole
// pixel advances, pixel coverage of shapes, even-odd fills, turned text, missing characters.

#include "platform/canvas/imagecanvas.h"
#include "tests/support/inkbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Each test draws on a 120 x 80 picture cleared to white; `image` is declared before `canvas`, so
// it is constructed when the canvas takes its address, and tests call End before reading pixels.
class ImageCanvasTest : public testing::Test {
protected:
    void SetUp() override { image.fill(Qt::white); }

    // A negative height asks for that many pixels of character height: -13 is 10 points at 96 dpi,
    // since 10 x 96 / 72 = 13.3.
    void SelectFormulaFont(int height)
    {
        LogFont lf;
        lf.height = height;
        canvas.SelectFont(lf, clBlack);
    }
    // Pixels that are not white, as a bounding rectangle.
    QRect InkBounds() const { return test::inkBox(image); }

    QImage image{120, 80, QImage::Format_RGB32};
    ImageCanvas canvas{&image};
};

TEST_F(ImageCanvasTest, TenPointFormulaFontMetrics)
{
    SelectFormulaFont(-13);
    const TextMetrics tm = canvas.GetTextMetrics();
    // The cell is ascent plus descent: 12 + 3 = 15 pixels.
    EXPECT_EQ(tm.ascent, 12);
    EXPECT_EQ(tm.descent, 3);
    EXPECT_EQ(tm.height, 15);
    GlyphBox underscore;
    ASSERT_TRUE(canvas.GetGlyphBox(u'_', underscore));
    EXPECT_EQ(underscore.blackBoxY, 1);
}

TEST_F(ImageCanvasTest, TextHeightIsTheSameForEveryString)
{
    // Each height is checked against strings that differ in letters, descenders, emptiness, a lone
    // surrogate and symbols; all must give the cell height measured on "+".
    for (int height : {-9, -13, -27, -64, 20}) {
        SelectFormulaFont(height);
        const int cell = canvas.TextHeight(QStringLiteral("+"));
        for (const QString &s : {QString(), QStringLiteral("x"), QStringLiteral("Жйq"), QStringLiteral("_"),
                                 QString(QChar(0xD800)), QStringLiteral("\u2211\u222B")})
            EXPECT_EQ(canvas.TextHeight(s), cell) << height << " " << qPrintable(s);
    }
    SelectFormulaFont(20); // a positive height asks for the cell height
    EXPECT_NEAR(canvas.TextHeight(QStringLiteral("A")), 20, 1);
}

TEST_F(ImageCanvasTest, AdvancesAreWholePixelsWithoutKerning)
{
    SelectFormulaFont(-27);
    const int a = canvas.TextWidth(QStringLiteral("A"));
    const int v = canvas.TextWidth(QStringLiteral("V"));
    // Without kerning the pair "AV" measures exactly the sum of its two letters, and "fi" the sum
    // of f and i.
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("AV")), a + v);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("fi")), canvas.TextWidth("f") + canvas.TextWidth("i"));
    EXPECT_EQ(canvas.TextWidth(QString()), 0);
    CharABC abc;
    ASSERT_TRUE(canvas.GetCharABCWidths(u'A', abc));
    // The A, B and C widths of a glyph add up to its advance.
    EXPECT_EQ(abc.a + abc.b + abc.c, a);
}

TEST_F(ImageCanvasTest, MissingCharactersMeasureAndDrawSafely)
{
    SelectFormulaFont(-13);
    CharABC abc;
    GlyphBox box;
    // Lone surrogates and a private-use character have no glyph to measure, yet a string of them
    // still has a width and draws without failing.
    EXPECT_FALSE(canvas.GetCharABCWidths(0xD800, abc));
    EXPECT_FALSE(canvas.GetGlyphBox(0xDFFF, box));
    EXPECT_FALSE(canvas.GetCharABCWidths(0xE000, abc));
    const QString odd = QString(QChar(0xDC00)) + QChar(0xE000) + QChar(0xD83D);
    EXPECT_GT(canvas.TextWidth(odd), 0);
    canvas.TextOut(5, 5, odd);
    canvas.TextOut(5, 5, QString());
}

TEST_F(ImageCanvasTest, RectangleCoversExactlyItsPixels)
{
    canvas.SetPen(TPenStyle::psSolid, 1, clRed);
    canvas.SetBrush(TBrushStyle::bsSolid, clRed);
    // Right and bottom are exclusive: 3..8 by 4..6 fills columns 3 to 7 and rows 4 and 5, ten
    // pixels.
    canvas.Rectangle(3, 4, 8, 6);
    canvas.End();
    EXPECT_EQ(InkBounds(), QRect(QPoint(3, 4), QPoint(7, 5)));
    for (int y = 4; y < 6; ++y)
        for (int x = 3; x < 8; ++x)
            EXPECT_EQ(image.pixel(x, y), qRgb(255, 0, 0));
}

TEST_F(ImageCanvasTest, OneRowRectangleAndEmptyOnes)
{
    canvas.SetPen(TPenStyle::psSolid, 1, clBlack);
    canvas.SetBrush(TBrushStyle::bsSolid, clBlack);
    canvas.Rectangle(10, 10, 30, 11);
    canvas.Rectangle(50, 50, 50, 60); // no columns
    canvas.Rectangle(60, 60, 70, 60); // no rows
    canvas.End();
    // Only the 20 x 1 rectangle leaves ink; the zero-width and zero-height ones draw nothing, not
    // even an outline.
    EXPECT_EQ(InkBounds(), QRect(10, 10, 20, 1));
}

TEST_F(ImageCanvasTest, EllipseStaysInsideItsBox)
{
    canvas.SetPen(TPenStyle::psSolid, 1, clBlack);
    canvas.SetBrush(TBrushStyle::bsSolid, clBlack);
    canvas.Ellipse(10, 20, 30, 32);
    canvas.End();
    // The box's far edges are exclusive as for rectangles, and (20, 26) is the centre of 10..30 by
    // 20..32, which the fill must reach.
    EXPECT_TRUE(QRect(QPoint(10, 20), QPoint(29, 31)).contains(InkBounds()));
    EXPECT_EQ(image.pixel(20, 26), qRgb(0, 0, 0));
}

TEST_F(ImageCanvasTest, PathsFillEvenOdd)
{
    // Thirteen points: the start, then four cubic segments of three points each whose control
    // points sit on their end points.
    auto square = [](int x1, int y1, int x2, int y2) {
        // Straight edges written as cubic segments.
        return QVector<QPoint>{{x1, y1}, {x1, y1}, {x2, y1}, {x2, y1}, {x2, y1}, {x2, y2}, {x2, y2},
                               {x2, y2}, {x1, y2}, {x1, y2}, {x1, y2}, {x1, y1}, {x1, y1}};
    };
    canvas.SetPen(TPenStyle::psSolid, 1, clBlack);
    canvas.SetBrush(TBrushStyle::bsSolid, clBlack);
    canvas.BeginPath();
    canvas.PolyBezier(square(10, 10, 50, 50));
    canvas.PolyBezier(square(20, 20, 40, 40));
    canvas.EndPath();
    canvas.StrokeAndFillPath();
    canvas.End();
    // Under the even-odd rule a point is filled when it lies inside an odd number of outlines: one
    // square at (15, 30), two at (30, 30).
    EXPECT_EQ(image.pixel(15, 30), qRgb(0, 0, 0));       // between the figures
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 255, 255)); // inside both: even
}

TEST_F(ImageCanvasTest, TextHangsFromTheTopOfItsCell)
{
    SelectFormulaFont(-27);
    GlyphBox h;
    ASSERT_TRUE(canvas.GetGlyphBox(u'H', h));
    canvas.TextOut(20, 10, QStringLiteral("H"));
    canvas.End();
    // The cell's top is at y = 10, its baseline ascent pixels lower, and the top of H originY
    // pixels above that baseline.
    const int inkTop = 10 + canvas.GetTextMetrics().ascent - h.originY;
    EXPECT_NEAR(InkBounds().top(), inkTop, 1);
    EXPECT_NEAR(InkBounds().left(), 20 + h.originX, 1);
}

// Underline and strike-out run under and through the text where it stands, anywhere on the canvas.
TEST_F(ImageCanvasTest, UnderlineAndStrikeOutStayWithTheirText)
{
    for (const bool underline : {true, false}) {
        image.fill(Qt::white);
        LogFont lf;
        lf.height = -27;
        lf.underline = underline;
        lf.strikeOut = !underline;
        canvas.SelectFont(lf, clBlack);
        const TextMetrics m = canvas.GetTextMetrics();
        canvas.TextOut(30, 20, QStringLiteral("._."));
        canvas.End();
        const QRect ink = InkBounds();
        const QString what = underline ? QStringLiteral("underline") : QStringLiteral("strike-out");
        EXPECT_EQ(ink.left(), 30) << qPrintable(what);
        // The line runs the full advance of the string, from x = 30 to the last pixel of its
        // width.
        EXPECT_EQ(ink.right(), 30 + canvas.TextWidth(QStringLiteral("._.")) - 1) << qPrintable(what);
        EXPECT_GE(ink.top(), 20) << qPrintable(what);
        EXPECT_LT(ink.bottom(), 20 + m.height) << qPrintable(what);
    }
}

TEST_F(ImageCanvasTest, TurnedTextLiesBeforeAndAboveItsReferencePoint)
{
    LogFont lf;
    lf.height = -27;
    // Escapement is in tenths of a degree: 1800 turns the text 180 degrees, so it runs leftward
    // and hangs above the reference point (60, 50); at 27 pixels it stays within 30 rows of it.
    lf.escapement = 1800;
    canvas.SelectFont(lf, clBlack);
    canvas.TextOut(60, 50, QStringLiteral("\u0394"));
    canvas.End();
    const QRect ink = InkBounds();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), 60);
    EXPECT_LE(ink.bottom(), 50);
    EXPECT_GT(ink.top(), 50 - 30);
}

} // namespace
