// Editing commands as an author uses them: a table merge followed by typing, the page's pop-up
// menu, and the print preview's zoom box.

#include "scenario.h"

#include <QJsonArray>

using namespace qv::scenario;

namespace {

class EditingScenario : public Scenario {
protected:
    // Brings the ribbon page with this caption forward.
    void clickRibbonTab(const QString &caption)
    {
        const Snapshot s = snapshot();
        const auto bar = s.widget([](const QJsonObject &w) { return w.contains(QStringLiteral("tabs")); });
        ASSERT_TRUE(bar.has_value()) << "no ribbon tabs shown";
        for (const auto &tab : bar->value(QStringLiteral("tabs")).toArray()) {
            if (tab.toObject().value(QStringLiteral("text")).toString().remove(QLatin1Char('&')) == caption) {
                click(centreOf(tab.toObject()));
                return;
            }
        }
        FAIL() << "no ribbon page " << caption.toStdString();
    }

    // Clicks the ribbon button of the action once the page showing it is forward.
    void clickCommand(const QString &page, const QString &action)
    {
        clickRibbonTab(page);
        const Snapshot s = waitFor([&](const Snapshot &s) { return s.buttonFor(action).has_value(); },
                                   QStringLiteral("the button of ") + action + QStringLiteral(" is shown"));
        clickWidget(s.buttonFor(action), action);
    }

    static int visibleMessageBoxes(const Snapshot &s)
    {
        int count = 0;
        for (const auto &w : s.windows())
            count += w.toObject().value(QStringLiteral("class")).toString() == QLatin1String("QMessageBox");
        return count;
    }
};

// The cells' texts in document order, the empty paragraphs around the table left out.
QStringList cellTexts(const Snapshot &s)
{
    return s.editorText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(EditingScenario, TypingAfterAMergeChangesOnlyTheMergedCell)
{
    start();
    clickInPage();
    clickCommand(QStringLiteral("Вставка"), QStringLiteral("rvActionInsertTable1"));
    waitFor([](const Snapshot &s) { return s.activeWindow() != QLatin1String("TfrmMain"); },
            QStringLiteral("the table size dialog is up"));
    key(QStringLiteral("ctrl+a"));
    type(QStringLiteral("2"));
    key(QStringLiteral("Tab ctrl+a"));
    type(QStringLiteral("3"));
    key(QStringLiteral("Return"));
    waitFor([](const Snapshot &s) { return s.focusIn(QStringLiteral("srvText")); },
            QStringLiteral("the page has the keyboard again"));
    // The caret starts in the first cell; the arrow keys go on from a cell's end to the next.
    const QStringList cells = {"a1", "b1", "c1", "a2", "b2", "c2"};
    for (qsizetype k = 0; k < cells.size(); ++k) {
        if (k > 0)
            key(QStringLiteral("Right"));
        type(cells[k]);
    }
    waitFor([&](const Snapshot &s) { return cellTexts(s) == cells; }, QStringLiteral("the cells are filled"));

    // Back to the first cell's start, then the cell below it: the first column's two cells.
    key(QStringLiteral("Up Home Left Home Left Home shift+Down"));
    clickCommand(QStringLiteral("Таблица"), QStringLiteral("rvActionTableMergeCells1"));
    waitFor([](const Snapshot &s) { return cellTexts(s) == QStringList({"a1", "a2", "b1", "c1", "b2", "c2"}); },
            QStringLiteral("the first column's cells are one"));
    type(QStringLiteral("X"));
    waitFor([](const Snapshot &s) {
        return cellTexts(s) == QStringList({"X", "b1", "c1", "b2", "c2"});
    }, QStringLiteral("only the merged cell takes the typing"));
}

TEST_F(EditingScenario, RightClickOpensTheMenuAtThePointer)
{
    start();
    clickInPage();
    type(QStringLiteral("Some chapter text"));
    waitForEditorText(QStringLiteral("Some chapter text"));
    const auto viewport = snapshot().widget([](const QJsonObject &w) {
        return w.value(QStringLiteral("path")).toString().endsWith(QLatin1String("srvText/qt_scrollarea_viewport"));
    });
    ASSERT_TRUE(viewport.has_value());
    const QPoint pointer = rectOf(*viewport).center();
    click(pointer, 3);
    const Snapshot s = waitFor([](const Snapshot &s) { return s.window(QStringLiteral("ppmText")).has_value(); },
                               QStringLiteral("the pop-up menu is open"));
    EXPECT_EQ(rectOf(*s.window(QStringLiteral("ppmText"))).topLeft(), pointer);
    key(QStringLiteral("Escape"));
}

TEST_F(EditingScenario, AZoomOutOfRangeInThePreviewSaysSoOnce)
{
    start();
    clickCommand(QStringLiteral("Раздел"), QStringLiteral("rvActionPrintPreviewRazdel"));
    Snapshot s = waitFor([](const Snapshot &s) { return s.activeWindow() == QLatin1String("frmPreview"); },
                         QStringLiteral("the preview is up"));
    clickWidget(s.widgetNamed(QStringLiteral("cmb")), QStringLiteral("the zoom box"));
    waitFor([](const Snapshot &s) { return s.focusIn(QStringLiteral("cmb")); },
            QStringLiteral("the zoom box has the keyboard"));
    key(QStringLiteral("ctrl+a"));
    type(QStringLiteral("5"));
    key(QStringLiteral("Return"));
    waitFor([](const Snapshot &s) {
        const auto box = s.window(QStringLiteral("QMessageBox"));
        return box && box->value(QStringLiteral("title")).toString() == QLatin1String("Scale")
               && box->value(QStringLiteral("active")).toBool();
    }, QStringLiteral("the Scale message is up"));
    EXPECT_EQ(visibleMessageBoxes(snapshot()), 1);
    key(QStringLiteral("Return"));
    // Answered once, the message is gone and the author is back in the zoom box, the text kept.
    waitFor([](const Snapshot &s) {
        const auto box = s.widgetNamed(QStringLiteral("cmb"));
        return visibleMessageBoxes(s) == 0 && s.activeWindow() == QLatin1String("frmPreview")
               && s.focusIn(QStringLiteral("cmb")) && box && box->value(QStringLiteral("text")).toString() == "5";
    }, QStringLiteral("one message, answered, and the zoom box again"));
    EXPECT_EQ(visibleMessageBoxes(snapshot()), 0);
}

} // namespace
