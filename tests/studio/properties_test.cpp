// The book properties dialog: filled from the 17 book settings, read back after OK, and the page
// settings applied to both page editors.

#include "studiotesting.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "studio/window/tfrmproperties.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Gives all seventeen settings chosen values, including a negative right margin and a description
// with CRLF ends and a blank line, so a round trip that lost or changed any one would show in the
// comparison.
BookSettings everySettingChanged()
{
    BookSettings s;
    s.mrgTop = 11;
    s.mrgLeft = 25;
    s.mrgRight = -5;
    s.mrgBottom = 40;
    s.numbOrientation = 1;
    s.infTitle = QStringLiteral("Заголовок \"в кавычках\"");
    s.infAuthor = QStringLiteral("Автор");
    s.infOpis = QStringLiteral("Первая строка\r\nВторая строка\r\n\r\nчетвёртая");
    s.blNumb = true;
    s.blMirror = true;
    s.numbStartPage = 7;
    s.numbValign = 1;
    s.numbAlign = 2;
    s.infTheme = QStringLiteral("Тема");
    s.infKeyWord = QStringLiteral("ключ, слово");
    s.numbPageBreak = 2;
    s.numbFormat = 2;
    return s;
}

class PropertiesTest : public StudioTest {
protected:
    // Runs the properties command; while its dialog is shown, `edit` works on it and then the
    // dialog is accepted or rejected.
    void runDialog(const std::function<void(TfrmProperties &)> &edit, bool accept)
    {
        // The window hands out the same dialog each time, so a tab or an index left on it carries
        // over to the next run.
        TfrmProperties &dialog = *frm->propertiesDialog();
        // With the dialog as context, the timer fires inside its modal loop once the command opens
        // it; accept or reject ends that loop and lets trigger return.
        QTimer::singleShot(0, &dialog, [&dialog, edit, accept] {
            edit(dialog);
            accept ? dialog.accept() : dialog.reject();
        });
        frm->action(QStringLiteral("rvActionProperties"))->trigger();
    }
};

TEST_F(PropertiesTest, AllSeventeenSettingsMakeTheRoundTripThroughTheDialog)
{
    start();
    const BookSettings settings = everySettingChanged();
    frm->openBook().settings = settings;
    // Accepting an untouched dialog must give back equal settings, yet it still marks the book
    // modified.
    runDialog([](TfrmProperties &) {}, true);

    EXPECT_EQ(frm->openBook().settings, settings);
    EXPECT_EQ(frm->openBook().settings.infOpis, QStringLiteral("Первая строка\r\nВторая строка\r\n\r\nчетвёртая"));
    EXPECT_TRUE(frm->openBook().isModified());
}

// Line ends of a description that the author leaves alone stay as the book file gave them.
TEST_F(PropertiesTest, AnUntouchedDescriptionKeepsItsLineEnds)
{
    start();
    // LF, CR, CRLF and mixed ends all survive an accepted but unedited description.
    for (const char *description : {"one\ntwo", "one\rtwo\r\n", "\n\n", "one\r\n\ntwo"}) {
        frm->openBook().settings.infOpis = QString::fromUtf8(description);
        runDialog([](TfrmProperties &) {}, true);
        EXPECT_EQ(frm->openBook().settings.infOpis, QString::fromUtf8(description));
    }
    // Once edited, lines are stored with CRLF: "a\nb" becomes "a\r\nb".
    runDialog([](TfrmProperties &dialog) { dialog.mOpis->setPlainText(QStringLiteral("a\nb")); }, true);
    EXPECT_EQ(frm->openBook().settings.infOpis, QStringLiteral("a\r\nb"));
}

TEST_F(PropertiesTest, TheDialogShowsEverySettingInItsControl)
{
    start();
    TfrmProperties &d = *frm->propertiesDialog();
    // Fills the controls directly, without showing the dialog.
    d.fillFrom(everySettingChanged());
    EXPECT_EQ(d.seMrgTop->value(), 11);
    EXPECT_EQ(d.seMrgRight->value(), -5);
    EXPECT_EQ(d.cbOrientation->currentText(), QStringLiteral("Альбомная"));
    // The control shows the description with plain LF line ends.
    EXPECT_EQ(d.mOpis->toPlainText(), QStringLiteral("Первая строка\nВторая строка\n\nчетвёртая"));
    EXPECT_TRUE(d.chbNumb->isChecked());
    // The start page control is a double spin box, hence 7.0.
    EXPECT_EQ(d.seStartPage->value(), 7.0);
    EXPECT_EQ(d.cbValign->currentText(), QStringLiteral("Снизу"));
    EXPECT_EQ(d.cbAlign->currentText(), QStringLiteral("Справа"));
    EXPECT_EQ(d.rgBreak->checkedButton()->text(), QStringLiteral("Все разделы и подразделы"));
    EXPECT_EQ(d.cbFormat->currentText(), QStringLiteral("Letter"));
}

TEST_F(PropertiesTest, EditsTakenWithOkReachTheSettingsTheEditorsAndTheDocumentName)
{
    start();
    runDialog(
        [](TfrmProperties &d) {
            d.eTitle->setText(QStringLiteral("Новое имя"));
            // Margins are set in millimetres and applied in centimetres: 25 becomes 2.5 and -3
            // becomes -0.3.
            d.seMrgLeft->setValue(25);
            d.seMrgTop->setValue(-3);
            // Index 1 is A5 and orientation index 1 is landscape; alignment index 1 comes out as
            // Center.
            d.cbFormat->setCurrentIndex(1);
            d.cbOrientation->setCurrentIndex(1);
            d.chbNumb->setChecked(true);
            d.cbAlign->setCurrentIndex(1);
            d.mOpis->setPlainText(QStringLiteral("раз\nдва"));
        },
        true);

    EXPECT_EQ(frm->openBook().settings.infTitle, QStringLiteral("Новое имя"));
    EXPECT_EQ(frm->openBook().settings.infOpis, QStringLiteral("раз\r\nдва"));
    EXPECT_EQ(frm->ribbon().documentName(), QStringLiteral("Новое имя"));
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Новое имя - Quirevane"));
    // The page editor and the assembled book must both receive the accepted page settings.
    for (const PageProperties &page : {frm->pageEditor().pageProperties(), frm->assembledBook().pageProperties()}) {
        EXPECT_DOUBLE_EQ(page.leftMargin, 2.5);
        EXPECT_DOUBLE_EQ(page.topMargin, -0.3);  // stored and applied unchanged
        EXPECT_EQ(page.pageFormat, PageProperties::Format::A5);
        EXPECT_EQ(page.orientation, PageProperties::Orientation::Landscape);
        EXPECT_TRUE(page.pageNoVisible);
        EXPECT_EQ(page.pageNoHAlign, PageProperties::HAlign::Center);
    }
}

TEST_F(PropertiesTest, CancelLeavesSettingsAndEditorsUnchangedAfterEdits)
{
    start();
    const PageProperties pageBefore = frm->pageEditor().pageProperties();
    // The assembled book's properties are compared whole, so a change to them made by the dialog
    // would show.
    const PageProperties tempPageBefore = frm->assembledBook().pageProperties();  // with its title page
    runDialog(
        [](TfrmProperties &d) {
            d.eTitle->setText(QStringLiteral("Не то"));
            d.seMrgLeft->setValue(90);
            d.cbFormat->setCurrentIndex(2);
        },
        false);

    // Rejecting leaves default settings, the book unmodified and the default document name.
    EXPECT_EQ(frm->openBook().settings, BookSettings());
    EXPECT_EQ(frm->pageEditor().pageProperties(), pageBefore);
    EXPECT_EQ(frm->assembledBook().pageProperties(), tempPageBefore);
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_EQ(frm->ribbon().documentName(), QStringLiteral("Без названия"));
}

// A page format outside the list (from a book header) shows no item; accepting stores -1 and the
// editors keep the format they had.
TEST_F(PropertiesTest, AFormatOutsideTheListShowsNoItemAndKeepsTheEditorsFormat)
{
    start();
    // changeProperties applies the settings to the editors: first A5, then a format 7 that matches
    // no list item, which leaves A5 in place.
    frm->openBook().settings.numbFormat = 1;
    frm->changeProperties();
    frm->openBook().settings.numbFormat = 7;
    frm->changeProperties();
    EXPECT_EQ(frm->pageEditor().pageProperties().pageFormat, PageProperties::Format::A5);

    int shown = 0;
    // A combo box with no current item reports index -1, and accepting writes that -1 into the
    // settings.
    runDialog([&shown](TfrmProperties &d) { shown = d.cbFormat->currentIndex(); }, true);
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(frm->openBook().settings.numbFormat, -1);
    EXPECT_EQ(frm->pageEditor().pageProperties().pageFormat, PageProperties::Format::A5);
    EXPECT_EQ(frm->assembledBook().pageProperties().pageFormat, PageProperties::Format::A5);
}

TEST_F(PropertiesTest, TheFirstPageIsBetween1And1000)
{
    start();
    QDoubleSpinBox *spin = frm->propertiesDialog()->seStartPage;
    // Steps below 1 or above 1000 are clamped to the range ends.
    spin->setValue(1);
    spin->stepBy(-1);
    EXPECT_EQ(spin->value(), 1.0);
    spin->setValue(1000);
    spin->stepBy(1);
    EXPECT_EQ(spin->value(), 1000.0);
}

TEST_F(PropertiesTest, TheDialogFirstShowsThePageTabThenTheTabItWasLeftOn)
{
    start();
    QTabWidget *tabs = frm->propertiesDialog()->PageControl1;
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Параметры страницы"));
    // The third tab is chosen and the dialog rejected; the next showing still opens on it.
    runDialog([](TfrmProperties &d) { d.PageControl1->setCurrentIndex(2); }, false);
    int shown = -1;
    runDialog([&shown](TfrmProperties &d) { shown = d.PageControl1->currentIndex(); }, false);
    EXPECT_EQ(shown, 2);
}

} // namespace
