// The gallery of big operators, matrices, cases and systems at 10 points (signs from strokes) and
// 72 points (signs from outlines), drawn with the painter canvas and compared with the golden
// images. Set QV_UPDATE_GOLDEN=1 to write new golden images after a deliberate change, and look
// at them.

#include "gallery.h"
#include "formula/exprchain.h"
#include "formula/exprmatrix.h"
#include "formula/exprvar.h"
#include "platform/canvas/imagecanvas.h"
#include "tests/formula/guiapp.h"

#include <QDir>
#include <memory>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Two pixels match when no colour channel differs by more than this (glyph edges may blend
// differently between font builds).
constexpr int kChannelTolerance = 48;

bool SameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// Pixels of `a` with no pixel of the same colour in `b` at most one pixel away in any direction.
// An edge moved by one pixel passes; a missing, extra or displaced stroke does not.
int PixelsWithoutMatch(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = a.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = b.valid(x + dx, y + dy) && SameColour(c, b.pixel(x + dx, y + dy));
            if (!matched)
                ++count;
        }
    return count;
}

class Gallery : public testing::TestWithParam<int> {};

TEST_P(Gallery, MatchesTheGoldenImage)
{
    test::EnsureGuiApplication();
    const int points = GetParam();
    const QString file = QStringLiteral("gallery-%1pt.png").arg(points);
    const QString golden = QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../golden/") + file);
    const QImage actual = test::RenderGallery(points).convertToFormat(QImage::Format_RGB32);
    const QString actualPath = QDir::temp().filePath(file);
    ASSERT_TRUE(actual.save(actualPath));

    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(actual.save(golden));
        GTEST_SKIP() << "golden image written: " << qPrintable(golden);
    }
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << qPrintable(golden);
    ASSERT_EQ(actual.size(), expected.size()) << "drawn gallery: " << qPrintable(actualPath);
    EXPECT_EQ(PixelsWithoutMatch(actual, expected), 0) << "drawn gallery: " << qPrintable(actualPath);
    EXPECT_EQ(PixelsWithoutMatch(expected, actual), 0) << "drawn gallery: " << qPrintable(actualPath);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Gallery, testing::Values(10, 72),
                         [](const auto &info) { return std::to_string(info.param) + "pt"; });

// A matrix typed with absurd sizes is held to 100 x 100 cells when it is built: its picture is
// small enough to allocate and draw at once, and painting stops after its one member.
TEST(GalleryHugeMatrix, RendersAtABoundedSize)
{
    test::EnsureGuiApplication();
    QImage image(1, 1, QImage::Format_RGB32);
    ImageCanvas canvas(&image);
    std::unique_ptr<TExprChain> root(new TExprChain(new TExprMatrix(new TExprVar(QStringLiteral("a")), 99999, 99999)));
    root->SetCanvas(&canvas);
    root->Font().SetSize(10);
    const int w = root->Width();
    const int h = root->Height();
    EXPECT_GT(w, 100);
    EXPECT_LT(w, 2000);
    EXPECT_GT(h, 100);
    EXPECT_LT(h, 2000);
    canvas.End();
    image = QImage(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    root->Draw(0, 0, ehLeft, evTop);
    canvas.End();
    QRect ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), w / 50);  // the one member, in the first cell
    EXPECT_LT(ink.bottom(), h / 50);
}

} // namespace
