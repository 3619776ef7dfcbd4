// The specimen sheet (every sign, Greek letter, number form and stroke count at 10, 20 and
// 48 points) drawn with the painter canvas and compared with the golden image.
// Set QV_UPDATE_GOLDEN=1 to write a new golden image after a deliberate change, and look at it.

#include "guiapp.h"
#include "specimen.h"
#include "tests/support/goldenimage.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

const QString kGolden = QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../golden/specimen.png"));

// Two pixels match when their colour channels differ by at most this much.
constexpr int kChannelTolerance = 48;

TEST(SpecimenSheet, MatchesTheGoldenImage)
{
    test::EnsureGuiApplication();
    const QImage actual = test::RenderSpecimenSheet().convertToFormat(QImage::Format_RGB32);
    const QString actualPath = QDir::temp().filePath(QStringLiteral("specimen-actual.png"));
    ASSERT_TRUE(actual.save(actualPath));

    if (test::UpdatingGoldenImages()) {
        ASSERT_TRUE(actual.save(kGolden));
        GTEST_SKIP() << "golden image written: " << qPrintable(kGolden);
    }
    const QImage golden = QImage(kGolden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << qPrintable(kGolden);
    ASSERT_EQ(actual.size(), golden.size()) << "drawn sheet: " << qPrintable(actualPath);
    // A one-pixel shift of an edge is tolerated, a missing or extra stroke is not.
    EXPECT_EQ(test::MismatchedPixels(actual, golden, actual.rect(), kChannelTolerance), 0)
        << "drawn sheet: " << qPrintable(actualPath);
}

} // namespace
