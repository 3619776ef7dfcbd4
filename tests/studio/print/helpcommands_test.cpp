// The help page of the ribbon: the help file beside the program, the mail and web addresses,
// and the about window, centred over the main window and closed by a click on its free area.

#include "printtesting.h"
#include "tests/studio/studiotesting.h"

#include "platform/ui/shellopen.h"
#include "studio/window/tfrmabout.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUrl>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for the help commands: run() triggers a named action, and the shell override's callback
// appends each URL it gets to opened.
class HelpCommandsTest : public StudioTest {
protected:
    void run(const char *action) { frm->action(QString::fromLatin1(action))->trigger(); }

    QList<QUrl> opened;
    // Declared after opened, so the list is built before the callback can use it and destroyed
    // after it.
    ShellOpenOverride shell{[this](const QUrl &url) { opened << url; }};
};

TEST_F(HelpCommandsTest, HelpOpensTheHelpFileBesideTheProgramWhenThereIsOne)
{
    start();
    run("rvActionHelp");
    // With no help file beside the program nothing is opened and no message box comes up.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());

    QFile help(QDir(programDir()).filePath(QStringLiteral("help.pdf")));
    // An empty file is enough; it is only created and closed, never written.
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    run("rvActionHelp");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir(programDir()).absoluteFilePath(QStringLiteral("help.pdf"))));
}

TEST_F(HelpCommandsTest, MailAndWebOpenTheirAddresses)
{
    start();
    run("rvActionMail");
    run("rvActionWeb");
    ASSERT_EQ(opened.size(), 2);
    // Only the scheme and a non-empty path or host are checked, not the addresses themselves.
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
    EXPECT_FALSE(opened[0].path().isEmpty());
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("https"));
    EXPECT_FALSE(opened[1].host().isEmpty());
}

TEST(AboutPlaceTest, CentresWithHalvesToEven)
{
    struct Case {
        const char *name;
        QRect owner;
        QPoint expected;
    };
    // Each case centres 380 × 293 over the owner and rounds a half pixel to the even side: for the
    // design size (1409 − 380) / 2 = 514.5 gives 514 and (706 − 293) / 2 = 206.5 gives 206; 1011 /
    // 2 = 505.5 gives 506; a smaller owner gives −0.5 → 0 and −1.5 → −2, so 100 − 2 = 98.
    const QSize about(380, 293);
    const Case cases[] = {
        {"the design size", QRect(57, 120, 1409, 706), QPoint(57 + 514, 120 + 206)},
        {"an odd half rounds up to even", QRect(0, 0, 380 + 1011, 293 + 1011), QPoint(506, 506)},
        {"an even half stays", QRect(0, 0, 380 + 1009, 293 + 1009), QPoint(504, 504)},
        {"exact fit", QRect(10, 20, 380, 293), QPoint(10, 20)},
        {"smaller owner, half a pixel", QRect(100, 100, 379, 292), QPoint(100, 100)},
        {"smaller owner, one and a half", QRect(100, 100, 377, 290), QPoint(98, 98)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TfrmAbout::centredOver(c.owner, about), c.expected) << c.name;
}

TEST_F(HelpCommandsTest, AboutStandsCentredOverTheMainWindowAndShowsTheProgram)
{
    start();
    // The main window's frame, as the user sees it, at (57, 120) and 1409 × 706 pixels.
    frm->move(57, 120);
    // The decoration (frame size less client size) is taken off so that the outer frame comes out
    // at exactly 1409 × 706.
    frm->resize(QSize(1409, 706) - (frm->frameGeometry().size() - frm->size()));
    ASSERT_EQ(frm->frameGeometry(), QRect(57, 120, 1409, 706));
    QPoint shownAt;
    inNextModal([&](QWidget *modal) {
        auto *about = qobject_cast<TfrmAbout *>(modal);
        ASSERT_NE(about, nullptr);
        shownAt = about->pos();
        EXPECT_EQ(about->size(), QSize(380, 293));
        EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(about->lblName->text(), QStringLiteral("Quirevane"));
        EXPECT_EQ(about->lblName->font().pixelSize(), 27);
        EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Версия 0.9.0 beta"));
        EXPECT_EQ(about->lblVersion->font().pixelSize(), 19);
        EXPECT_EQ(about->lblMaker.size(), 3);
        EXPECT_EQ(about->Image1->pixmap().size(), QSize(41, 49));
        about->close();
    });
    run("rvActionAbout");
    // The same position as the design-size case of the centring test.
    EXPECT_EQ(shownAt, QPoint(57 + 514, 120 + 206));
    EXPECT_FALSE(frm->aboutWindow()->isVisible());
}

TEST_F(HelpCommandsTest, AboutClosesOnAClickBesideItsTextsOnly)
{
    start();
    bool openAfterTextClicks = false;
    inNextModal([&](QWidget *modal) {
        auto *about = qobject_cast<TfrmAbout *>(modal);
        ASSERT_NE(about, nullptr);
        // Clicks on the texts and the picture must leave the window open.
        for (QLabel *label : {about->lblVersion, about->lblName, about->Image1, about->lblMaker[1]})
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        openAfterTextClicks = about->isVisible();
        // 8 pixels right of the version label; the assert makes sure no child lies there, so the
        // click lands on the window itself.
        const QPoint beside(about->lblVersion->geometry().right() + 8, about->lblVersion->geometry().center().y());
        ASSERT_EQ(about->childAt(beside), nullptr);
        QTest::mouseClick(about, Qt::LeftButton, {}, beside);
    });
    run("rvActionAbout");  // returns once the window has closed
    EXPECT_TRUE(openAfterTextClicks);
    EXPECT_FALSE(frm->aboutWindow()->isVisible());

    // The one window comes back on the next command.
    inNextModal([](QWidget *modal) { QTest::mouseClick(modal, Qt::LeftButton, {}, QPoint(370, 280)); });
    run("rvActionAbout");
    EXPECT_FALSE(frm->aboutWindow()->isVisible());
}

} // namespace
