// The editor's view modes and the docked style inspector on a real X display. The pictures are
// kept in the build tree for a person to look at.

#include "linkstesting.h"

#include "platform/ui/pageeditor.h"
#include "tests/support/artifacts.h"
#include "tests/support/windowshot.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

using LinksScreenshotTest = LinksTest;

TEST_F(LinksScreenshotTest, ViewModesAndTheInspectorAsTheAuthorSeesThem)
{
    // Fails at once unless the Qt platform is xcb, since the test reads the pixels of a shown
    // window.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frm->resize(1409, 850);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    writeParagraph(QStringLiteral("Quirevane: "), QStringLiteral("ссылка на сайт"), QStringLiteral("https://example.org/"),
                   QStringLiteral(" и текст после неё."));
    frm->action(QStringLiteral("rvActionStyleInspector1"))->trigger();

    // Samples the shot four logical pixels inside the editor's top left, mapped into the window
    // and scaled by the shot's device pixel ratio; each mode's expected colour there is listed
    // below.
    const auto deskPixel = [this](const QImage &shot) {
        const QPoint corner = frm->pageEditor().mapTo(frm.get(), QPoint(4, 4));
        return shot.pixelColor(corner * shot.devicePixelRatio());
    };
    const struct {
        int button;
        const char *file;
        QColor desk;
    } modes[] = {{0, "normal.png", Qt::white}, {1, "web.png", Qt::white}, {2, "break-pages.png", QColor(0xAC, 0xA8, 0x99)}};
    // For each mode, clicks its button, gives the editor 100 ms to repaint, saves the shot among
    // the artifacts and checks the sampled pixel.
    for (const auto &mode : modes) {
        QTest::mouseClick(frm->pageEditor().menuHButtons().at(mode.button), Qt::LeftButton);
        QTest::qWait(100);
        const QImage shot = windowShot(*frm);
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(artifactPath(QLatin1String(mode.file))));
        EXPECT_EQ(deskPixel(shot), mode.desk) << mode.file;
    }
    QDockWidget *inspector = frm->findChild<QDockWidget *>(QStringLiteral("StyleInspectorForm"));
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->isVisible());
    // A right edge within 20 pixels of the window's width means the inspector is docked along the
    // window's right side.
    EXPECT_GE(inspector->geometry().right(), frm->width() - 20);
}

} // namespace
