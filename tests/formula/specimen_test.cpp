// The specimen sheet (every sign, Greek letter, number form and stroke count at 10, 20 and
// 48 points) drawn with the painter canvas and compared with the golden image.
// Set QV_UPDATE_GOLDEN=1 to write a new golden image after a deliberate change, and look at it.

#include "guiapp.h"
#include "specimen.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

const QString kGolden = QDir::cleanPath(QStringLiteral(QV_TEST_DATA "/../golden/specimen.png"));

// Two pixels match when their colour channels differ by at most this much.
constexpr int kChannelTolerance = 48;

bool Close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// Pixels of `a` that have no close pixel in `b` within one pixel in any direction: a one-pixel
// shift of an edge is tolerated, a missing or extra stroke is not.
int Unmatched(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    found = b.rect().contains(p) && Close(a.pixel(x, y), b.pixel(p));
                }
            count += found ? 0 : 1;
        }
    }
    return count;
}

TEST(SpecimenSheet, MatchesTheGoldenImage)
{
    test::EnsureGuiApplication();
    const QImage actual = test::RenderSpecimenSheet().convertToFormat(QImage::Format_RGB32);
    const QString actualPath = QDir::temp().filePath(QStringLiteral("specimen-actual.png"));
    ASSERT_TRUE(actual.save(actualPath));

    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(actual.save(kGolden));
        GTEST_SKIP() << "golden image written: " << qPrintable(kGolden);
    }
    const QImage golden = QImage(kGolden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << qPrintable(kGolden);
    ASSERT_EQ(actual.size(), golden.size()) << "drawn sheet: " << qPrintable(actualPath);
    EXPECT_EQ(Unmatched(actual, golden), 0) << "drawn sheet: " << qPrintable(actualPath);
    EXPECT_EQ(Unmatched(golden, actual), 0) << "drawn sheet: " << qPrintable(actualPath);
}

} // namespace
