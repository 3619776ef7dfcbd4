// A formula text made into the picture the window shows and the studio inserts.

#include "tests/support/inkbox.h"

#include "tests/support/goldenimage.h"

#include "formula/language/exprbuilder.h"
#include "formula/language/formularendering.h"
#include "platform/canvas/imagecanvas.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

// Channels of a matching pixel differ by at most this much: the grey levels of antialiased glyph
// edges.
constexpr int kChannelTolerance = 64;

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
    int position;  // of a syntax error, in the folded text; 0 for any other failure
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
    EXPECT_EQ(r.errorPosition, GetParam().position);
    EXPECT_EQ(r.bitmap.size(), QSize(kFormulaAreaWidth, kFormulaAreaHeight));
    EXPECT_TRUE(allWhite(r.bitmap));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FailedFormula,
    testing::Values(BadFormula{"unclosed_bracket", "(((x", "10", "Ожидается \")\" в позиции 5", 5},
                    BadFormula{"empty_text", "", "10", "Недопустимый символ в позиции 1", 1},
                    BadFormula{"leading_blank", " x", "10", "Недопустимый символ в позиции 1", 1},
                    BadFormula{"letter_as_font_size", "x^2", "1a", "'1a' is not a valid integer value", 0},
                    BadFormula{"empty_font_size", "x^2", "", "'' is not a valid integer value", 0},
                    BadFormula{"index_beyond_32_bits", "x99999999999", "10",
                               "'99999999999' is not a valid integer value", 0},
                    BadFormula{"larger_than_any_picture", "Matrix(100,100,a)", "72",
                               "Формула слишком велика для рисунка", 0}),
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

// White columns right of the ink and white rows below it.
QSize whiteBeyondInk(const QImage &picture)
{
    const QRect ink = inkBox(picture);
    return QSize(picture.width() - 1 - ink.right(), picture.height() - 1 - ink.bottom());
}

struct LargeFormula {
    const char *name;
    const char *text;
    const char *small;  // the same ending at the right and at the bottom, well inside the area
    // SUM stands for a sum of many terms in the large formula, of ten in the small one.
};

void PrintTo(const LargeFormula &f, std::ostream *os) { *os << f.name; }

QString longSum(int terms)
{
    QStringList t;
    for (int i = 0; i < terms; ++i)
        t << QStringLiteral("x_%1").arg(i % 10);
    return t.join(QLatin1Char('+')) + QStringLiteral("+1");
}

class FormulaLargerThanTheArea : public testing::TestWithParam<std::tuple<LargeFormula, int>> {};

// The picture holds the whole formula however far it reaches past the drawing area: it ends in
// the same white margin as a small formula with the same last character.
TEST_P(FormulaLargerThanTheArea, KeepsItsLastInk)
{
    const auto [formula, points] = GetParam();
    FormulaLook look;
    look.fontSizeText = QString::number(points);
    const QString text = QString::fromLatin1(formula.text).replace(QStringLiteral("SUM"), longSum(60));
    const FormulaRendering large = renderFormula(text, look);
    const FormulaRendering small =
        renderFormula(QString::fromLatin1(formula.small).replace(QStringLiteral("SUM"), longSum(10)), look);
    ASSERT_TRUE(large.rendered && small.rendered) << large.error.toStdString();
    const QRect ink = inkBox(large.bitmap);
    EXPECT_TRUE(ink.right() >= kFormulaAreaWidth || ink.bottom() >= kFormulaAreaHeight)
        << "ink up to " << ink.right() << ", " << ink.bottom();
    EXPECT_EQ(whiteBeyondInk(large.bitmap), whiteBeyondInk(small.bitmap))
        << "picture " << large.bitmap.width() << "x" << large.bitmap.height();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaLargerThanTheArea,
    testing::Combine(testing::Values(LargeFormula{"long_sum", "SUM", "SUM"},
                                     LargeFormula{"tall_column", "Matrix(1,14,SUM,x,x,x,x,x,x,x,x,x,x,x,x,1)", "Matrix(1,2,SUM,1)"}),
                     testing::Values(36, 72)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "pt";
    });

// The pixels of the image that are not white and lie outside the box.
int inkOutside(const QImage &image, const QRect &box)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!box.contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++count;
    return count;
}

using AccentCase = std::tuple<const char *, const char *, int>;  // accent, base, points

class AccentInk : public testing::TestWithParam<AccentCase> {};

std::string AccentCaseName(const testing::TestParamInfo<AccentCase> &info)
{
    const auto [accent, base, points] = info.param;
    const std::string keyword(accent, std::strchr(accent, '('));
    const std::string what = base == std::string("A") ? "capital" : base == std::string("1") ? "digit" : "superscript";
    return keyword + "_" + what + "_" + std::to_string(points) + "pt";
}

// Every picture holds all its ink: an accent's outline lies inside the measured box, so drawn
// with a margin around it no ink falls outside the box.
TEST_P(AccentInk, StaysInsideTheMeasuredBox)
{
    const auto [accent, base, points] = GetParam();
    const QString text = QString::fromLatin1(accent).arg(QString::fromLatin1(base));
    TExprBuilder builder;
    const std::unique_ptr<TExprClass> formula(builder.BuildExpr(text));
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(&image);
    formula->SetColor(clBlack);
    formula->SetCanvas(&canvas);
    TFont font = formula->Font();
    font.SetSize(points);
    formula->SetFont(font);
    constexpr int kMargin = 60;
    formula->Draw(kMargin, kMargin, ehLeft, evTop);
    const QRect box(kMargin, kMargin, formula->Width(), formula->Height());
    canvas.End();
    EXPECT_FALSE(inkBox(image).isEmpty());
    EXPECT_EQ(inkOutside(image, box), 0) << "box " << box.width() << "x" << box.height();
}

INSTANTIATE_TEST_SUITE_P(
    Accents, AccentInk,
    testing::Combine(testing::Values("Points(%1,3)", "Vect(%1)", "Cap(%1)", "Tilde(%1)", "Line(%1)"),
                     testing::Values("A", "1", "x^2"), testing::Values(10, 36)),
    AccentCaseName);

// Rows of the picture that hold ink, as runs of consecutive rows: [first, last].
std::vector<std::pair<int, int>> inkRowRuns(const QImage &picture)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        const bool ink = std::any_of(line, line + picture.width(), [](QRgb p) { return (p & 0xFFFFFF) != 0xFFFFFF; });
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

using HatCase = std::tuple<const char *, int>;  // letter, points

class HatOverLetter : public testing::TestWithParam<HatCase> {};

// The hat's ink and its letter's are two runs of rows with at least one clear row between them.
TEST_P(HatOverLetter, LeavesAClearRowAboveTheLetter)
{
    const auto [letter, points] = GetParam();
    FormulaLook look;
    look.fontSizeText = QString::number(points);
    const FormulaRendering r = renderFormula(QStringLiteral("Cap(%1)").arg(QLatin1String(letter)), look);
    ASSERT_TRUE(r.rendered) << r.error.toStdString();
    const auto runs = inkRowRuns(r.bitmap);
    ASSERT_FALSE(runs.empty());
    EXPECT_GE(runs.size(), 2u) << "hat and letter share their rows, ink rows " << runs.front().first << " to "
                               << runs.back().second;
}

INSTANTIATE_TEST_SUITE_P(Sizes, HatOverLetter,
                         testing::Combine(testing::Values("x", "a", "A", "f"), testing::Values(10, 14, 20, 36)),
                         [](const auto &info) {
                             const char *letter = std::get<0>(info.param);
                             return std::string(std::isupper((unsigned char)letter[0]) ? "capital_" : "")
                                    + letter + "_" + std::to_string(std::get<1>(info.param)) + "pt";
                         });

// A glyph that reaches beyond its font's cell, as the integral sign does below it, keeps all its
// ink in the picture.
TEST(SymbolInk, IntegralSignStaysInsideThePicture)
{
    for (const int points : {10, 36, 72}) {
        SCOPED_TRACE(points);
        FormulaLook look;
        look.fontSizeText = QString::number(points);
        const FormulaRendering r = renderFormula(QStringLiteral("Symbol(8747)"), look);
        ASSERT_TRUE(r.rendered) << r.error.toStdString();
        const QRect ink = inkBox(r.bitmap);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.top(), 0) << "ink touches the top edge";
        EXPECT_LE(ink.bottom(), r.bitmap.height() - 2) << "the margin row at the bottom is not white";
    }
}

// Underline is the formula's: the blank drawn before the formula carries no line.
TEST(FormulaLookTest, UnderlineStartsAtTheFormula)
{
    FormulaLook underlined;
    underlined.style = fsUnderline;
    const FormulaRendering plain = renderFormula(QStringLiteral("x"), {});
    const FormulaRendering r = renderFormula(QStringLiteral("x"), underlined);
    ASSERT_TRUE(plain.rendered && r.rendered);
    EXPECT_EQ(inkBox(r.bitmap).left(), inkBox(plain.bitmap).left());
    EXPECT_GT(inkBox(r.bitmap).bottom(), inkBox(plain.bitmap).bottom()) << "the formula is underlined";
}

// Round brackets that carry meaning, as the picture the studio inserts shows them. Each run
// writes the pictures it drew into the build folder; with QV_UPDATE_GOLDEN=1 in the environment
// it writes them as the new golden pictures instead of comparing.
TEST(MeaningfulBrackets, PicturesMatchTheirGoldenCopies)
{
    const struct {
        const char *file;
        const char *text;
    } formulas[] = {{"power-of-power.png", "(x^2)^3"}, {"power-of-fraction.png", "((a+b)/c)^2"}};
    FormulaLook look;
    look.fontSizeText = QStringLiteral("36");
    for (const auto &f : formulas) {
        SCOPED_TRACE(f.text);
        const FormulaRendering r = renderFormula(QString::fromLatin1(f.text), look);
        ASSERT_TRUE(r.rendered) << r.error.toStdString();
        const QString golden = QStringLiteral(QV_GOLDEN_DIR "/") + QLatin1String(f.file);
        ASSERT_TRUE(r.bitmap.save(QStringLiteral(QV_PICTURES_OUT "/") + QLatin1String(f.file)));
        if (UpdatingGoldenImages()) {
            ASSERT_TRUE(r.bitmap.save(golden));
            continue;
        }
        const QImage expected(golden);
        ASSERT_FALSE(expected.isNull()) << "no golden picture " << golden.toStdString();
        EXPECT_EQ(MismatchedPixels(r.bitmap, expected, r.bitmap.rect(), kChannelTolerance), 0);
    }
}

} // namespace
