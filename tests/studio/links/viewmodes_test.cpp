// The editor's view modes: its own three buttons choose "Normal", "Web" or "Break Pages", each a
// fixed set of page, view and background settings; the page format stays the book's, the mode
// stays across books, and only "Web" shows no scroll hint.

#include "linkstesting.h"

#include "platform/ui/pageeditor.h"
#include "studio/window/tfrmproperties.h"
#include "studio/window/viewmodes.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace qv;
using namespace qv::test;

namespace {

// Indexes into menuHButtons(), in the buttons' order.
enum Mode { Normal = 0, Web = 1, BreakPages = 2 };

class ViewModesTest : public LinksTest {
protected:
    // Clicks the mode's button in the editor's own button row, the same path a user takes.
    void click(Mode mode) { QTest::mouseClick(frm->pageEditor().menuHButtons().at(mode), Qt::LeftButton); }
    const PageView &view() const { return frm->pageEditor().pageView(); }
    // Logical dots per inch over 25.4 mm per inch. At 96 dpi this is about 3.78, so column(210.0)
    // is (210 − 40) × 3.78 ≈ 642.5 pixels.
    double pixelsPerMillimetre() const { return frm->pageEditor().logicalDpiX() / 25.4; }
    // The text column of a page of the given width in millimetres, less the book's 20 mm margins.
    double column(double paperWidth) const { return (paperWidth - 40.0) * pixelsPerMillimetre(); }
};

TEST_F(ViewModesTest, ThreeButtonsOfWhichBreakPagesIsDownAtStart)
{
    const QList<QToolButton *> buttons = frm->pageEditor().menuHButtons();
    ASSERT_EQ(buttons.size(), 3);
    QStringList captions;
    for (QToolButton *b : buttons) {
        captions << b->text();
        EXPECT_EQ(b->toolTip(), b->text());
        // Each mode button is 15 pixels wide, has an icon and shows its caption as its tooltip.
        EXPECT_EQ(b->width(), 15);
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(captions, (QStringList{"Normal", "Web", "Break Pages"}));
    EXPECT_TRUE(buttons[BreakPages]->isChecked());
    // A default-constructed PageView equals the Break Pages settings, so the editor starts in that
    // mode.
    EXPECT_EQ(view(), PageView());  // the look of "Break Pages"
    EXPECT_EQ(view().color, QColor(0xAC, 0xA8, 0x99));

    click(Web);
    EXPECT_TRUE(buttons[Web]->isChecked());
    EXPECT_FALSE(buttons[BreakPages]->isChecked());
    EXPECT_FALSE(buttons[Normal]->isChecked());
}

TEST_F(ViewModesTest, EachModeGivesItsSettings)
{
    click(Normal);
    EXPECT_FALSE(view().autoWidth);
    EXPECT_FALSE(view().pageViewMode);
    EXPECT_EQ(view().boundLeftRight, 0);
    EXPECT_EQ(view().minPageBreakHeight, 0);
    EXPECT_EQ(view().maxPageBreakHeight, 0);
    EXPECT_EQ(view().borderPenStyle, Qt::NoPen);
    EXPECT_FALSE(view().backgroundVisible);
    EXPECT_EQ(view().color, QColor(Qt::white));
    EXPECT_TRUE(view().showScrollHint);
    EXPECT_EQ(view().alignPageH, PageView::HAlign::Left);
    EXPECT_EQ(view().alignPageV, PageView::VAlign::Top);
    // In Normal, the wrap width is the A4 text column, within 2 pixels.
    EXPECT_NEAR(frm->pageEditor().lineWrapColumnOrWidth(), column(210.0), 2.0);

    click(Web);
    // Web differs from Normal only in autoWidth and showScrollHint. Those two fields are set to
    // Normal's values, and the whole struct is compared with the view after setViewNormal.
    PageView web = view();
    EXPECT_TRUE(web.autoWidth);
    EXPECT_FALSE(web.showScrollHint);
    web.autoWidth = false;
    web.showScrollHint = true;
    setViewNormal(frm->pageEditor());
    EXPECT_EQ(web, view());  // otherwise as "Normal"

    click(BreakPages);
    EXPECT_EQ(view(), PageView());
    // Drawing is enabled again once the mode switch is done.
    EXPECT_TRUE(frm->pageEditor().canUpdate());
}

TEST_F(ViewModesTest, WebWrapsTheTextAtTheWindowWidth)
{
    click(Web);
    frm->pageEditor().resize(500, 400);
    const int narrow = frm->pageEditor().lineWrapColumnOrWidth();
    frm->pageEditor().resize(900, 400);
    const int wide = frm->pageEditor().lineWrapColumnOrWidth();
    // Widening the editor by 400 pixels widens the wrap width by the same 400 pixels, within 2,
    // because Web wraps at the window rather than at the page.
    EXPECT_NEAR(wide - narrow, 400, 2);

    click(BreakPages);
    // Leaving Web brings back the page-based wrap width of the A4 column.
    EXPECT_NEAR(frm->pageEditor().lineWrapColumnOrWidth(), column(210.0), 2.0);
}

TEST_F(ViewModesTest, EveryModeKeepsTheBooksPageFormat)
{
    BookSettings a5;
    // numbFormat 1 makes the written book A5, 148 mm wide, so its column is (148 − 40) mm; the
    // check below confirms this.
    a5.numbFormat = 1;
    frm.reset();
    start({writeBook(QStringLiteral("a5.qvb"), numberedBook({0}, a5))});
    EXPECT_NEAR(frm->pageEditor().lineWrapColumnOrWidth(), column(148.0), 2.0);

    // Repeated and mixed mode switches, each checked by `<< mode`, must all leave the book's A5
    // format in place.
    for (Mode mode : {Normal, BreakPages, Web, Normal, BreakPages}) {
        click(mode);
        EXPECT_EQ(frm->pageEditor().pageProperties().pageFormat, PageProperties::Format::A5) << mode;
    }
    EXPECT_NEAR(frm->pageEditor().lineWrapColumnOrWidth(), column(148.0), 2.0);
}

TEST_F(ViewModesTest, TheModeStaysWhenAnotherBookIsOpened)
{
    click(Normal);
    openAnswer = writeBook(QStringLiteral("other.qvb"), numberedBook({0, 0}));
    frm->action(QStringLiteral("rvActionOpen1"))->trigger();
    // The shown text confirms the other book was really opened before the mode is checked.
    EXPECT_EQ(frm->pageEditor().toPlainText(), QStringLiteral("Текст 0"));
    EXPECT_FALSE(view().pageViewMode);
    EXPECT_TRUE(frm->pageEditor().menuHButtons().at(Normal)->isChecked());
}

TEST_F(ViewModesTest, NoButtonOrAnUnknownOneChangesNothing)
{
    click(Web);
    const PageView web = view();
    // -1 and 3 fall outside the three buttons' indices 0 to 2. The view keeps Web's settings, and
    // drawing stays enabled.
    frm->srvTextHMenuClickButton(-1);
    frm->srvTextHMenuClickButton(3);
    EXPECT_EQ(view(), web);
    EXPECT_TRUE(frm->pageEditor().canUpdate());
}

TEST_F(ViewModesTest, OnlyWebShowsNoScrollHint)
{
    frm->pageEditor().resize(600, 300);
    QString longText;
    // Four hundred lines make the text taller than the 300-pixel editor, so the scroll bar has a
    // range.
    for (int i = 0; i < 400; ++i)
        longText += QStringLiteral("строка %1\n").arg(i);
    frm->pageEditor().setPlainText(longText);
    QScrollBar *bar = frm->pageEditor().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    for (Mode mode : {Web, Normal, BreakPages}) {
        click(mode);
        // Hides any tooltip left from the previous mode, so only a hint raised by this mode's
        // slider move counts.
        QToolTip::hideText();
        // Emits the slider move as if the user had dragged to the end; a scroll hint shows as a
        // tooltip whose text starts with the page prefix.
        emit bar->sliderMoved(bar->maximum());
        const bool shown = QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("Страница "));
        EXPECT_EQ(shown, mode != Web) << mode;
    }
    QToolTip::hideText();
}

} // namespace
