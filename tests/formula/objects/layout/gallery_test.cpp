// The gallery of nested formulas at three sizes, drawn with the real font and compared with the
// golden images in golden/ (one pixel of tolerance). Each run writes the sheets it drew into the
// build folder; with QV_UPDATE_GOLDEN=1 in the environment it writes them as the new golden
// images instead of comparing.

#include "gallery.h"
#include "gallerysheet.h"
#include "tests/formula/objects/guiapp.h"
#include "tests/support/goldenimage.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Channels of a matching pixel differ by at most this much: the grey levels of antialiased glyph
// edges.
constexpr int kChannelTolerance = 64;

class Gallery : public testing::TestWithParam<int> {};

TEST_P(Gallery, MatchesGoldenImage)
{
    EnsureGuiApplication();
    const int points = GetParam();
    QVector<TExprClass *> trees;
    for (const GalleryFormula &f : GalleryFormulas())
        trees.push_back(f.build());
    const Sheet sheet = RenderSheet(trees, points);

    const QString file = QStringLiteral("gallery-%1pt.png").arg(points);
    const QString goldenPath = QStringLiteral(QV_GOLDEN_DIR "/") + file;
    const QString actualPath = QStringLiteral(QV_GALLERY_OUT "/") + file;
    ASSERT_TRUE(sheet.image.save(actualPath));
    if (UpdatingGoldenImages()) {
        ASSERT_TRUE(sheet.image.save(goldenPath));
        GTEST_SKIP() << "golden image written: " << goldenPath.toStdString();
    }

    const QImage golden(goldenPath);
    ASSERT_FALSE(golden.isNull()) << "no golden image " << goldenPath.toStdString();
    ASSERT_EQ(sheet.image.size(), golden.size()) << "the drawn sheet is in " << actualPath.toStdString();
    QStringList differing;
    for (qsizetype i = 0; i < sheet.bands.size(); ++i) {
        const int bad = MismatchedPixels(sheet.image, golden, sheet.bands[i], kChannelTolerance);
        if (bad > 0)
            differing << QStringLiteral("%1 (%2 pixels)").arg(GalleryFormulas()[i].name).arg(bad);
    }
    if (!differing.isEmpty()) {
        const QString marked = QStringLiteral(QV_GALLERY_OUT "/diff-") + file;
        MarkMismatches(sheet.image, golden, sheet.image.rect(), kChannelTolerance).save(marked);
        ADD_FAILURE() << "differs from the golden image: " << differing.join(", ").toStdString()
                      << "; differences marked in " << marked.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Gallery, testing::Values(10, 14, 20),
                         [](const auto &info) { return std::to_string(info.param) + "pt"; });

TEST(GoldenImage, OnePixelShiftIsTolerated)
{
    QImage a(20, 10, QImage::Format_RGB32);
    a.fill(Qt::white);
    QImage b = a;
    QImage c = a;
    for (int y = 2; y < 8; ++y) {
        a.setPixel(5, y, qRgb(0, 0, 0));
        b.setPixel(6, y, qRgb(0, 0, 0));
        c.setPixel(7, y, qRgb(0, 0, 0));
    }
    EXPECT_EQ(MismatchedPixels(a, b, a.rect(), kChannelTolerance), 0);
    EXPECT_EQ(MismatchedPixels(a, c, a.rect(), kChannelTolerance), 12); // both stems lack a partner
    EXPECT_EQ(MismatchedPixels(a, a.scaled(21, 10), a.rect(), kChannelTolerance), 200);
}

} // namespace
