// The gallery of big operators, matrices, cases and systems at 10 points (signs from strokes) and
// 72 points (signs from outlines), drawn with the painter canvas and compared with the golden
// images in golden/ (one pixel of tolerance). Each run writes the sheets it drew into the build
// folder; set QV_UPDATE_GOLDEN=1 to write new golden images after a deliberate change, and look at
// them.

#include "gallery.h"
#include "formula/language/exprbuilder.h"
#include "tests/formula/objects/guiapp.h"
#include "tests/formula/objects/layout/gallerysheet.h"
#include "tests/support/goldenimage.h"
#include "tests/support/inkbox.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Channels of a matching pixel differ by at most this much: the grey levels of antialiased glyph
// edges.
constexpr int kChannelTolerance = 64;

class Gallery : public testing::TestWithParam<int> {};

TEST_P(Gallery, MatchesTheGoldenImage)
{
    test::EnsureGuiApplication();
    QVector<TExprClass *> trees;
    for (const test::GalleryItem &item : test::GalleryItems()) {
        trees << item.build();
        trees.last()->SetColor(item.color);
    }
    const test::Sheet sheet = test::RenderSheet(trees, GetParam());
    const QString file = QStringLiteral("gallery-%1pt.png").arg(GetParam());
    const QString golden = QStringLiteral(QV_GOLDEN_DIR "/") + file;
    const QString drawn = QStringLiteral(QV_GALLERY_OUT "/") + file;
    ASSERT_TRUE(sheet.image.save(drawn));
    if (test::UpdatingGoldenImages()) {
        ASSERT_TRUE(sheet.image.save(golden));
        GTEST_SKIP() << "golden image written: " << qPrintable(golden);
    }
    const QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << qPrintable(golden);
    ASSERT_EQ(sheet.image.size(), expected.size()) << "drawn gallery: " << qPrintable(drawn);
    for (qsizetype i = 0; i < sheet.bands.size(); ++i)
        EXPECT_EQ(test::MismatchedPixels(sheet.image, expected, sheet.bands[i], kChannelTolerance), 0)
            << qPrintable(test::GalleryItems()[i].name) << "; drawn gallery: " << qPrintable(drawn);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Gallery, testing::Values(10, 72),
                         [](const auto &info) { return std::to_string(info.param) + "pt"; });

// Counts typed with absurd sizes are held when the objects are built: a 99999 x 99999 matrix is
// at most 100 x 100 cells and stops painting after its one member, an integral of two thousand
// million signs has 100. Their pictures are small enough to allocate and draw at once.
struct HugeCountCase {
    const char *name;
    const char *text;
    int maxWidth;
    int maxHeight;
    double inkShare; // the ink reaches at most this share of the picture's width and height
};

class HugeCounts : public testing::TestWithParam<HugeCountCase> {};

TEST_P(HugeCounts, RenderAtABoundedSize)
{
    test::EnsureGuiApplication();
    const test::Sheet sheet = test::RenderSheet({TExprBuilder().BuildExpr(QString::fromUtf8(GetParam().text))}, 10);
    const QSize size = sheet.image.size();
    EXPECT_LT(size.width(), GetParam().maxWidth);
    EXPECT_LT(size.height(), GetParam().maxHeight);
    const QRect ink = test::inkBox(sheet.image);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), size.width() * GetParam().inkShare);
    EXPECT_LE(ink.bottom(), size.height() * GetParam().inkShare);
}

INSTANTIATE_TEST_SUITE_P(Texts, HugeCounts,
                         testing::Values(HugeCountCase{"matrix", "Matrix(99999,99999,a)", 2000, 2000, 0.02},
                                         HugeCountCase{"integral", "IntM(2000000000,f)", 2000, 100, 1.0}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
