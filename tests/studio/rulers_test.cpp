// The two rulers of the page editor: they show the margins of the page under the caret, and a
// margin dragged on them changes the shown page alone, until the book's settings are applied.

#include "studiotesting.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/pageruler.h"
#include "studio/window/tfrmproperties.h"
#include "studio/window/viewmodes.h"

#include <QAction>
#include <QTest>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

// Each test starts its own window sized 1400 by 900, so the rulers have their final layout before
// any mark is read.
class RulersTest : public StudioTest {
protected:
    void SetUp() override
    {
        start();
        frm->resize(1400, 900);
        QCoreApplication::processEvents();
    }

    // The editor gives pixels per millimetre; ten of them make a centimetre, the unit of page
    // properties.
    double pixelsPerCentimetre() const { return frm->pageEditor().pixelsPerMillimetre() * 10.0; }

    // Drags the ruler's mark at `from` (along the ruler) by `by` pixels.
    static void drag(PageRuler *ruler, int from, int by)
    {
        // A ruler wider than tall is the horizontal one, so its marks lie along x and the press is
        // at half its height.
        const bool across = ruler->width() > ruler->height();
        const auto point = [&](int along) {
            return across ? QPoint(along, ruler->height() / 2) : QPoint(ruler->width() / 2, along);
        };
        // Two moves, half and whole distance, so the ruler follows the drag through a middle point
        // before release.
        QTest::mousePress(ruler, Qt::LeftButton, {}, point(from));
        QTest::mouseMove(ruler, point(from + by / 2));
        QTest::mouseMove(ruler, point(from + by));
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, point(from + by));
    }
};

TEST_F(RulersTest, TheRulersStandAlongTheEditorAndMarkThePagesMargins)
{
    const PageRuler::Marks across = frm->topRuler().marks();
    const PageRuler::Marks down = frm->leftRuler().marks();
    // A fresh book has 2 cm margins on an A4 sheet, whose height is 29.7 cm.
    EXPECT_NEAR(across.textStart - across.paperStart, 2.0 * pixelsPerCentimetre(), 1.0);
    EXPECT_NEAR(across.paperEnd - across.textEnd, 2.0 * pixelsPerCentimetre(), 1.0);
    EXPECT_NEAR(down.textStart - down.paperStart, 2.0 * pixelsPerCentimetre(), 1.0);
    EXPECT_NEAR(down.paperEnd - down.paperStart, 29.7 * pixelsPerCentimetre(), 1.0);
    // The horizontal ruler's paper is the editor's.
    const int paperOnScreen = frm->pageEditor().mapToGlobal(frm->pageEditor().pageLayout().paper.topLeft()).x();
    EXPECT_EQ(frm->topRuler().mapToGlobal(QPoint(across.paperStart, 0)).x(), paperOnScreen);
}

TEST_F(RulersTest, ADraggedMarginChangesTheShownPageUntilThePropertiesAreConfirmed)
{
    // A centimetre rounded to whole pixels: the left text start moves right by it and the bottom
    // text end moves up by it, so each margin goes from 2 to 3 cm.
    const int cm = qRound(pixelsPerCentimetre());
    drag(&frm->topRuler(), frm->topRuler().marks().textStart, cm);
    drag(&frm->leftRuler(), frm->leftRuler().marks().textEnd, -cm);
    EXPECT_NEAR(frm->pageEditor().pageProperties().leftMargin, 3.0, 0.05);
    EXPECT_NEAR(frm->pageEditor().pageProperties().bottomMargin, 3.0, 0.05);
    EXPECT_NEAR(frm->pageEditor().pageLayout().text.left() - frm->pageEditor().pageLayout().paper.left(), 3 * cm, 2);
    // Book settings keep millimetres: 20 mm is the untouched 2 cm.
    EXPECT_EQ(frm->openBook().settings.mrgLeft, 20);  // not taken into the book
    EXPECT_EQ(frm->openBook().settings.mrgBottom, 20);
    EXPECT_DOUBLE_EQ(frm->assembledBook().pageProperties().leftMargin, 2.0);

    TfrmProperties &dialog = *frm->propertiesDialog();
    // Accepting the dialog applies the book's settings again, replacing the dragged 3 cm margins
    // with 2 cm.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    frm->action(QStringLiteral("rvActionProperties"))->trigger();
    EXPECT_DOUBLE_EQ(frm->pageEditor().pageProperties().leftMargin, 2.0);
    EXPECT_DOUBLE_EQ(frm->pageEditor().pageProperties().bottomMargin, 2.0);
}

TEST_F(RulersTest, AMarginAlwaysLeavesACentimetreOfText)
{
    // A drag of 5000 pixels goes far past the page; the left margin stops where 21 cm minus both
    // margins leaves 1 cm of text.
    drag(&frm->topRuler(), frm->topRuler().marks().textStart, 5000);
    const PageProperties page = frm->pageEditor().pageProperties();
    EXPECT_NEAR(21.0 - page.leftMargin - page.rightMargin, 1.0, 0.05);
}

TEST_F(RulersTest, InWebTheHorizontalRulerFollowsTheWrappingWidth)
{
    // In web view the ruler's text width is the wrap width: 200 more pixels of editor width widen
    // the text span by 200.
    setViewWeb(frm->pageEditor());
    frm->pageEditor().resize(900, 500);
    const PageRuler::Marks narrow = frm->topRuler().marks();
    frm->pageEditor().resize(1100, 500);
    const PageRuler::Marks wide = frm->topRuler().marks();
    EXPECT_EQ((wide.textEnd - wide.textStart) - (narrow.textEnd - narrow.textStart), 200);
    EXPECT_EQ(wide.textEnd - wide.textStart, frm->pageEditor().lineWrapColumnOrWidth());
}

} // namespace
