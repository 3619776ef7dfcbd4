// A formula text made into the picture the window shows and the studio inserts.

#include "inkbox.h"

#include "formula/formularendering.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

struct GoodFormula {
    const char *name;
    const char *text;
};

void PrintTo(const GoodFormula &f, std::ostream *os) { *os << f.name; }

class RenderedFormula : public testing::TestWithParam<GoodFormula> {};

// The formula is drawn on white after a leading blank, its box starts at the top-left pixel and
// the picture adds a margin of 2 pixels on the right and at the bottom. A stroke may reach one
// pixel past the formula's box (a radical's foot does), so only the outer row and column are
// sure to stay white.
TEST_P(RenderedFormula, IsCutToItsBoxWithTheMargin)
{
    const FormulaRendering r = renderFormula(QString::fromUtf8(GetParam().text), {});
    ASSERT_TRUE(r.rendered) << r.error.toStdString();
    EXPECT_TRUE(r.error.isEmpty());
    const QSize size = r.bitmap.size();
    EXPECT_GT(size.width(), 2);
    EXPECT_GT(size.height(), 2);
    EXPECT_LT(size.width(), 400);
    EXPECT_LT(size.height(), 200);
    const QRect ink = inkBox(r.bitmap);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.left(), 0) << "the blank variable comes first";
    EXPECT_LE(ink.right(), size.width() - 2);
    EXPECT_LE(ink.bottom(), size.height() - 2);
}

INSTANTIATE_TEST_SUITE_P(Texts, RenderedFormula,
                         testing::Values(GoodFormula{"power", "x^2"}, GoodFormula{"fraction", "(a+b)/(c-d)"},
                                         GoodFormula{"root", "Sqrt(x^2+y^2)"}, GoodFormula{"greek", "alpha+Omega"},
                                         GoodFormula{"relation", "a<=b"}, GoodFormula{"template", "Log(x,y)"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct BadFormula {
    const char *name;
    const char *text;
    const char *fontSize;
    const char *message;
};

void PrintTo(const BadFormula &f, std::ostream *os) { *os << f.name; }

class FailedFormula : public testing::TestWithParam<BadFormula> {};

// Nothing is drawn: the whole drawing area stays white, and the message says why.
TEST_P(FailedFormula, LeavesTheWhiteDrawingAreaAndSaysWhy)
{
    FormulaLook look;
    look.fontSizeText = QString::fromUtf8(GetParam().fontSize);
    const FormulaRendering r = renderFormula(QString::fromUtf8(GetParam().text), look);
    EXPECT_FALSE(r.rendered);
    EXPECT_EQ(r.error, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(r.bitmap.size(), QSize(kFormulaAreaWidth, kFormulaAreaHeight));
    EXPECT_TRUE(allWhite(r.bitmap));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FailedFormula,
    testing::Values(BadFormula{"unclosed_bracket", "(((x", "10", "Ожидается \")\" в позиции 5"},
                    BadFormula{"empty_text", "", "10", "Недопустимый символ в позиции 1"},
                    BadFormula{"leading_blank", " x", "10", "Недопустимый символ в позиции 1"},
                    BadFormula{"letter_as_font_size", "x^2", "1a", "'1a' is not a valid integer value"},
                    BadFormula{"empty_font_size", "x^2", "", "'' is not a valid integer value"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FormulaLookTest, SizeColourAndStyleReachTheWholeFormula)
{
    const QString text = QStringLiteral("x^2+y");
    const FormulaRendering plain = renderFormula(text, {});
    FormulaLook big;
    big.fontSizeText = QStringLiteral("72");
    const FormulaRendering large = renderFormula(text, big);
    ASSERT_TRUE(plain.rendered && large.rendered);
    EXPECT_GT(large.bitmap.height(), 5 * plain.bitmap.height());

    FormulaLook red;
    red.color = clRed;
    const FormulaRendering coloured = renderFormula(text, red);
    ASSERT_TRUE(coloured.rendered);
    bool redInk = false;
    bool otherInk = false;
    for (int y = 0; y < coloured.bitmap.height(); ++y)
        for (int x = 0; x < coloured.bitmap.width(); ++x) {
            const QColor c = coloured.bitmap.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            (c.red() > 200 && c.green() < 60 && c.blue() < 60 ? redInk : otherInk) = true;
        }
    EXPECT_TRUE(redInk);

    FormulaLook bold;
    bold.style = fsBold;
    const FormulaRendering heavy = renderFormula(text, bold);
    ASSERT_TRUE(heavy.rendered);
    EXPECT_NE(heavy.bitmap, plain.bitmap);
}

// A formula larger than the drawing area is cut off at its edges; the picture takes the formula's
// size but never more than the fixed cap, so no text makes an unbounded picture.
TEST(FormulaLookTest, OversizedFormulaIsCutAndItsPictureCapped)
{
    FormulaLook big;
    big.fontSizeText = QStringLiteral("72");
    const FormulaRendering r = renderFormula(QStringLiteral("Matrix(60,60,a)"), big);
    ASSERT_TRUE(r.rendered) << r.error.toStdString();
    EXPECT_EQ(r.bitmap.size(), QSize(kMaxFormulaPictureWidth, kMaxFormulaPictureHeight));
    const QRect ink = inkBox(r.bitmap);
    EXPECT_LT(ink.right(), kFormulaAreaWidth);
    EXPECT_LT(ink.bottom(), kFormulaAreaHeight);
}

} // namespace
