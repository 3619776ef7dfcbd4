// The print preview window on its own: its controls, the zoom box (typed, chosen, left), and the
// navigation buttons following the page the preview shows.

#include "printtesting.h"
#include "tests/studio/studiotesting.h"

#include "platform/ui/messagebox.h"
#include "studio/wholebook/pagerenderer.h"
#include "studio/print/tfrmpreview.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace qv;
using namespace qv::test;

namespace {

// Three paragraphs, the second and third each starting a page, so three pages; the caller owns the
// document.
QTextDocument *threePages()
{
    auto *doc = new QTextDocument;
    QTextCursor cursor(doc);
    cursor.insertText(QStringLiteral("Первая"));
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (const char *text : {"Вторая", "Третья"}) {
        cursor.insertBlock(breakBefore);
        cursor.insertText(QString::fromUtf8(text));
    }
    return doc;
}

class PreviewTest : public testing::Test {
protected:
    // The members are built in declaration order, so m_doc exists before m_pages reads it; the
    // answerer records every message box request in boxes and answers Ok, so no box waits for a
    // user.
    PreviewTest()
        : m_doc(threePages()), m_pages(*m_doc, PageProperties(), QFont(QStringLiteral("Arial"), 10)),
          m_answerer([this](const MessageBoxRequest &request) {
              boxes << request;
              return QMessageBox::Ok;
          })
    {
        frm.setPages(&m_pages);
        // The page count feeds the label that reads "1 of 3".
        frm.count = m_pages.pageCount();
        frm.show();
        frm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm));
        settle();
    }

    void typeZoom(const QString &text)
    {
        frm.cmb->setFocus();
        // Cleared first, so the typed text replaces what the box showed instead of adding to it.
        frm.cmb->clearEditText();
        typeInto(frm.cmb, text);
    }

    // Declared before m_pages, so the document is destroyed after the renderer that refers to it.
    std::unique_ptr<QTextDocument> m_doc;
    PageRenderer m_pages;
    TfrmPreview frm;
    QList<MessageBoxRequest> boxes;

private:
    MessageBoxAnswerer m_answerer;
};

TEST_F(PreviewTest, ComesUpWithItsControlsOnThePages)
{
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("frmPreview"));
    EXPECT_EQ(frm.size(), QSize(635, 445));
    EXPECT_EQ(frm.rvpp->pageCount(), 3);
    EXPECT_EQ(frm.rvpp->zoomMode(), QPrintPreviewWidget::FitInView);
    QStringList items;
    for (int k = 0; k < frm.cmb->count(); ++k)
        items << frm.cmb->itemText(k);
    EXPECT_EQ(items, QStringList({"200%", "150%", "100%", "75%", "50%", "25%", "10%", "Page width", "Full page"}));
    // Index 8 is "Full page", matching the FitInView mode checked above.
    EXPECT_EQ(frm.cmb->currentIndex(), 8);
    EXPECT_EQ(frm.cmb->width(), 132);
    EXPECT_EQ(frm.Label1->text(), QStringLiteral("1 of 3"));
    EXPECT_FALSE(frm.print);
    // Print, zoom, then the four navigation buttons and the page label, in this order.
    QList<QWidget *> order;
    // Separators and actions with no widget are skipped, so only the visible controls are compared
    // in order.
    for (QAction *a : frm.ToolBar1->actions())
        if (QWidget *w = frm.ToolBar1->widgetForAction(a); w && !a->isSeparator())
            order << w;
    EXPECT_EQ(order, QList<QWidget *>({frm.ToolButton6, frm.cmb, frm.ToolButton1, frm.ToolButton2, frm.ToolButton3,
                                       frm.ToolButton4, frm.Panel1}));
}

struct ZoomCase {
    const char *name;
    const char *typed;
    // Empty means the entry is refused with the message checked below.
    std::optional<QPrintPreviewWidget::ZoomMode> mode;  // nothing: the "Scale" message
    double factor = 0;                                   // for a typed percentage
};

TEST_F(PreviewTest, TypedZoomTakesEffectWithEnter)
{
    // Accepted numbers run from 10 to 500 with or without "%" and with blanks round them; the
    // keywords match only as written, and a fraction is refused.
    const ZoomCase cases[] = {
        {"75", "75", QPrintPreviewWidget::CustomZoom, 0.75},
        {"75 percent", "75%", QPrintPreviewWidget::CustomZoom, 0.75},
        {"blanks around 150%", "  150%  ", QPrintPreviewWidget::CustomZoom, 1.5},
        {"the least", "10", QPrintPreviewWidget::CustomZoom, 0.10},
        {"the most", "500%", QPrintPreviewWidget::CustomZoom, 5.0},
        {"page width", "Page width", QPrintPreviewWidget::FitToWidth},
        {"full page", "Full page", QPrintPreviewWidget::FitInView},
        {"too small", "5", std::nullopt},
        {"too large", "501", std::nullopt},
        {"a word", "крупнее", std::nullopt},
        {"a lone percent sign", "%", std::nullopt},
        {"nothing", "", std::nullopt},
        {"keyword in lower case", "page width", std::nullopt},
        {"a fraction", "75.5", std::nullopt},
    };
    for (const ZoomCase &c : cases) {
        // 0.33 is set by no case, so a refused entry shows as the factor left unchanged.
        frm.rvpp->setZoomFactor(0.33);  // a zoom no case sets
        boxes.clear();
        typeZoom(QString::fromUtf8(c.typed));
        QTest::keyClick(frm.cmb, Qt::Key_Return);
        EXPECT_TRUE(frm.isVisible()) << c.name;  // Enter belongs to the zoom box
        EXPECT_EQ(frm.cmb->count(), 9) << c.name;  // and adds no item
        if (c.mode) {
            EXPECT_TRUE(boxes.isEmpty()) << c.name;
            EXPECT_EQ(frm.rvpp->zoomMode(), *c.mode) << c.name;
            if (*c.mode == QPrintPreviewWidget::CustomZoom)
                EXPECT_DOUBLE_EQ(frm.rvpp->zoomFactor(), c.factor) << c.name;
        } else {
            ASSERT_EQ(boxes.size(), 1) << c.name;
            EXPECT_EQ(boxes[0].text, QStringLiteral("Please enter number from 10 to 500"));
            EXPECT_EQ(boxes[0].caption, QStringLiteral("Scale"));
            EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
            EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
            EXPECT_DOUBLE_EQ(frm.rvpp->zoomFactor(), 0.33) << c.name;
            // A refused entry stays in the box as typed.
            EXPECT_EQ(frm.cmb->currentText(), QString::fromUtf8(c.typed)) << c.name;  // kept as typed
        }
    }
}

TEST_F(PreviewTest, ZoomTakesEffectWhenChosenOrWhenTheBoxIsLeft)
{
    frm.cmb->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the choice from the list is signalled here by
    // hand; index 3 is "75%".
    emit frm.cmb->activated(3);  // "75%" chosen from the list
    EXPECT_DOUBLE_EQ(frm.rvpp->zoomFactor(), 0.75);

    QApplication::setActiveWindow(&frm);
    typeZoom(QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(frm.rvpp->zoomFactor(), 0.75);  // typing alone changes nothing
    // Giving the focus to the preview is leaving the zoom box, which applies the typed 40.
    frm.rvpp->setFocus();
    settle();
    EXPECT_DOUBLE_EQ(frm.rvpp->zoomFactor(), 0.40);
}

// The "Scale" message takes the focus from the window while it is up; that is not leaving the
// zoom box, so the author sees the message once, not again behind it.
TEST_F(PreviewTest, TheScaleMessageComesOnceForOneEnter)
{
    boxes.clear();
    typeZoom(QStringLiteral("5"));
    // Focus lost because the window stopped being active, as when the message comes up; that must
    // show no message.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(frm.cmb, &deactivated);
    EXPECT_TRUE(boxes.isEmpty());
    QTest::keyClick(frm.cmb, Qt::Key_Return);
    EXPECT_EQ(boxes.size(), 1);
}

// Scrolled by the wheel, the preview enables the buttons for the page it shows, while the label
// keeps what it said until a button is used.
TEST_F(PreviewTest, ScrollingMovesTheButtonsButNotTheLabel)
{
    auto *view = frm.rvpp->findChild<QGraphicsView *>();
    ASSERT_NE(view, nullptr);
    QScrollBar *bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (int step = 0; step < 200 && bar->value() < bar->maximum(); ++step) {
        // One wheel notch down (−120) per step, repeated until the bar reaches its end or 200
        // steps have gone.
        QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        settle();
    }
    EXPECT_EQ(frm.rvpp->currentPage(), 3);
    // On the last of three pages ToolButton1 and ToolButton2 are enabled and ToolButton3 and
    // ToolButton4 are not.
    EXPECT_TRUE(frm.ToolButton1->isEnabled());
    EXPECT_TRUE(frm.ToolButton2->isEnabled());
    EXPECT_FALSE(frm.ToolButton3->isEnabled());
    EXPECT_FALSE(frm.ToolButton4->isEnabled());
    EXPECT_EQ(frm.Label1->text(), QStringLiteral("1 of 3"));
    QTest::mouseClick(frm.ToolButton2, Qt::LeftButton);
    // From page 3, ToolButton2 leads to page 2, and only now does the label change.
    EXPECT_EQ(frm.Label1->text(), QStringLiteral("2 of 3"));
}

TEST_F(PreviewTest, ThePrintButtonClosesTheWindowAskingToPrint)
{
    QTest::mouseClick(frm.ToolButton6, Qt::LeftButton);
    // The flag is set and the window hidden, so the window's caller can see that printing was
    // asked for.
    EXPECT_TRUE(frm.print);
    EXPECT_FALSE(frm.isVisible());
}

} // namespace
