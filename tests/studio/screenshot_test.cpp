// The main window on a real X display: it comes up with its ribbon, chapter tree and page
// editor. The picture is kept in the build tree for a person to look at.

#include "studiotesting.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

using ScreenshotTest = StudioTest;

// Distinct colours in a region: a region drawn with content has more than a few.
int colourCount(const QImage &image, const QRect &region)
{
    QSet<QRgb> colours;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST_F(ScreenshotTest, TheMainWindowComesUpWithRibbonTreeAndEditor)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    start({writeBook(QStringLiteral("Пример.qvb"), numberedBook({0, 1, 1, 0, 1}))});
    frm->resize(1409, 850);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    type(QStringLiteral("Quirevane пишет книгу. "));
    QTest::qWait(200);

    for (QWidget *part : {static_cast<QWidget *>(frm->ribbon1), static_cast<QWidget *>(frm->tvContent),
                          static_cast<QWidget *>(frm->srvText)}) {
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_GT(part->width(), 100) << part->objectName().toStdString();
        EXPECT_GT(part->height(), 80) << part->objectName().toStdString();
    }
    QImage shot = frm->screen()->grabWindow(frm->winId()).toImage();
    if (shot.isNull())
        shot = frm->grab().toImage();
    ASSERT_FALSE(shot.isNull());

    const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/studio/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/main-window.png")));

    const auto regionOf = [this](QWidget *w) { return QRect(w->mapTo(frm.get(), QPoint(0, 0)), w->size()); };
    EXPECT_GT(colourCount(shot, regionOf(frm->ribbon1)), 8);
    EXPECT_GT(colourCount(shot, regionOf(frm->tvContent)), 4);
    EXPECT_GT(colourCount(shot, regionOf(frm->srvText)), 4);
}

} // namespace
