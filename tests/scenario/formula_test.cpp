// Formulas as an author inserts and changes them: the formula window opened again and again, with
// the keyboard going to the formula text at every opening and back to the page afterwards.

#include "scenario.h"

using namespace qv::scenario;

namespace {

const QChar kPicture(QChar::ObjectReplacementCharacter);

class FormulaScenario : public Scenario {
protected:
    // Waits until the formula window is up with the keyboard in its formula text.
    void waitForFormulaWindow(const QString &shownText)
    {
        waitFor([&](const Snapshot &s) {
            const auto text = s.widgetNamed(QStringLiteral("editInsert"));
            return s.activeWindow() == QLatin1String("frmFormuls") && s.focusIn(QStringLiteral("editInsert")) && text
                   && text->value(QStringLiteral("text")).toString() == shownText;
        }, QStringLiteral("the formula window shows \"%1\" and has the keyboard in its formula text").arg(shownText));
        ASSERT_FALSE(HasFailure());
    }

    void openFromRibbon()
    {
        clickWidget(snapshot().buttonFor(QStringLiteral("rvActionOLE")), QStringLiteral("formula"));
        waitForFormulaWindow(QString());
    }

    // Types into the formula text and presses the window's button of that name.
    void typeAndClose(const QString &typed, const QString &expected, const QString &button)
    {
        type(typed);
        waitFor([&](const Snapshot &s) {
            const auto text = s.widgetNamed(QStringLiteral("editInsert"));
            return text && text->value(QStringLiteral("text")).toString() == expected;
        }, QStringLiteral("the formula text reads \"%1\"").arg(expected));
        ASSERT_FALSE(HasFailure());
        clickWidget(snapshot().widgetNamed(button), button);
        waitFor([](const Snapshot &s) {
            return !s.window(QStringLiteral("frmFormuls")) && s.activeWindow() == QLatin1String("frmMain")
                   && s.focusIn(QStringLiteral("srvText"));
        }, QStringLiteral("the formula window is closed and the page has the keyboard"));
        ASSERT_FALSE(HasFailure());
    }

    // What is typed on the page reaches it.
    void typeOnPage(const QString &typed, const QString &expected)
    {
        type(typed);
        waitForEditorText(expected);
    }
};

TEST_F(FormulaScenario, EveryOpeningOfTheFormulaWindowTakesTheKeyboard)
{
    start();
    clickInPage();
    clickRibbonTab(QStringLiteral("Вставка"));
    waitFor([](const Snapshot &s) { return s.buttonFor(QStringLiteral("rvActionOLE")).has_value(); },
            QStringLiteral("the insert page is shown"));

    ASSERT_NO_FATAL_FAILURE(openFromRibbon());
    ASSERT_NO_FATAL_FAILURE(typeAndClose(QStringLiteral("x+1"), QStringLiteral("x+1"), QStringLiteral("Button1")));
    typeOnPage(QStringLiteral("a"), kPicture + QStringLiteral("a"));

    // The accept button was the last control pressed: the second opening still types into the text.
    ASSERT_NO_FATAL_FAILURE(openFromRibbon());
    ASSERT_NO_FATAL_FAILURE(typeAndClose(QStringLiteral("y+2"), QStringLiteral("y+2"), QStringLiteral("Button1")));
    typeOnPage(QStringLiteral("b"), kPicture + QStringLiteral("a") + kPicture + QStringLiteral("b"));

    // The third opening: a double-click on the first formula changes it.
    key(QStringLiteral("ctrl+Home"));
    const Snapshot atStart = waitFor([](const Snapshot &s) {
        const auto editor = s.widgetNamed(QStringLiteral("srvText"));
        return editor && editor->value(QStringLiteral("cursor")).toInt() == 0;
    }, QStringLiteral("the caret is before the first formula"));
    const QRect caret = atStart.editorCaret();
    ASSERT_FALSE(caret.isEmpty());
    doubleClick(QPoint(caret.right() + 6, caret.center().y()));
    ASSERT_NO_FATAL_FAILURE(waitForFormulaWindow(QStringLiteral("x+1")));
    ASSERT_NO_FATAL_FAILURE(typeAndClose(QStringLiteral("+z"), QStringLiteral("x+1+z"), QStringLiteral("Button1")));
    typeOnPage(QStringLiteral("c"), kPicture + QStringLiteral("ca") + kPicture + QStringLiteral("b"));

    // Cancelled, the window gives the keyboard back to the page too.
    ASSERT_NO_FATAL_FAILURE(openFromRibbon());
    ASSERT_NO_FATAL_FAILURE(typeAndClose(QStringLiteral("w"), QStringLiteral("w"), QStringLiteral("Button2")));
    typeOnPage(QStringLiteral("d"), kPicture + QStringLiteral("cda") + kPicture + QStringLiteral("b"));
}

} // namespace
