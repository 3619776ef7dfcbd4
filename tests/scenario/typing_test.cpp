// Typing as an author does it: the keyboard stays with the page while ribbon commands are used.

#include "scenario.h"

using namespace qv::scenario;

namespace {

// After each ribbon button the next character typed must land at the end of the page text, so the
// click must not take the keyboard away from the page editor.
TEST_F(Scenario, TypingGoesOnAfterRibbonButtons)
{
    start();
    clickInPage();
    type(QStringLiteral("one "));
    // Waiting here makes sure "one " has reached the page before any button is clicked; otherwise
    // the text read as `before` could still be missing some of it.
    waitForEditorText(QStringLiteral("one "));
    // Two buttons in turn, bold and then bullets, and each pass appends exactly one "x".
    for (const QString &action : {QStringLiteral("rvActionFontBold1"), QStringLiteral("rvActionParaBullets1")}) {
        SCOPED_TRACE(action.toStdString());
        // The button is looked up in a fresh snapshot; if none runs that action, clickWidget fails
        // the test and names the action.
        clickWidget(snapshot().buttonFor(action), action);
        // The text is read after the click, so the expectation allows for whatever the button
        // itself did to the page; for example, "one " must then become "one x".
        const QString before = snapshot().editorText();
        type(QStringLiteral("x"));
        // The whole text is compared, so the "x" must come at the end, where the caret stood
        // before the click.
        waitFor([&](const Snapshot &s) { return s.editorText() == before + QStringLiteral("x"); },
                QStringLiteral("typing after the button reaches the page"));
    }
}

} // namespace

namespace {

// Empty pieces are dropped, so an empty cell or paragraph does not count: "a\n\nb" gives {"a",
// "b"}.
QStringList cellTexts(const QString &editorText)
{
    return editorText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(Scenario, TabMovesThroughTableCells)
{
    start();
    clickInPage();
    // The table button is on this ribbon page, so the page is brought forward first.
    clickRibbonTab(QStringLiteral("Вставка"));
    // The click uses the button taken from the same snapshot that proved it was shown.
    clickWidget(waitFor([](const Snapshot &s) { return s.buttonFor(QStringLiteral("rvActionInsertTable1")).has_value(); },
                        QStringLiteral("the insert page is shown"))
                    .buttonFor(QStringLiteral("rvActionInsertTable1")),
                QStringLiteral("insert table"));
    // Any active window other than the main window is taken to be the size picker.
    waitFor([](const Snapshot &s) { return s.activeWindow() != QLatin1String("frmMain") && !s.activeWindow().isEmpty(); },
            QStringLiteral("the table size picker is shown"));
    key(QStringLiteral("Return"));  // two rows, two columns
    // Both must hold: the main window is active again and the focus path runs through the page
    // editor.
    waitFor([](const Snapshot &s) { return s.activeWindow() == QLatin1String("frmMain") && s.focusIn(QStringLiteral("srvText")); },
            QStringLiteral("the page has the keyboard again"));
    // The four letters fill the 2×2 table; the Tab after "d", in the last cell, is the one that
    // adds a row.
    for (const QString &cell : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}) {
        type(cell);
        key(QStringLiteral("Tab"));
    }
    type(QStringLiteral("e"));  // Tab in the last cell added a row
    // Five non-empty lines mean "e" went into a fresh cell and not into "d".
    waitFor([](const Snapshot &s) { return cellTexts(s.editorText()).size() == 5; }, QStringLiteral("five cells filled"));
    key(QStringLiteral("shift+Tab"));
    type(QStringLiteral("D"));  // the previous cell's text is selected and replaced
    const Snapshot s = waitFor([](const Snapshot &s) { return s.editorText().contains(QLatin1Char('D')); },
                               QStringLiteral("the previous cell is reached"));
    // The order a, b, c, D, e shows that Shift+Tab went back exactly one cell and that "d" was
    // replaced, not appended to.
    EXPECT_EQ(cellTexts(s.editorText()), (QStringList{"a", "b", "c", "D", "e"}));
    // Tab moved between cells and never inserted a tab character.
    EXPECT_FALSE(s.editorText().contains(QLatin1Char('\t')));
}

TEST_F(Scenario, ShiftTabOutsideATableKeepsTheKeyboardInThePage)
{
    start();
    clickInPage();
    type(QStringLiteral("one"));
    waitForEditorText(QStringLiteral("one"));
    // Outside a table Shift+Tab must neither move the focus nor change the text, so " two"
    // continues "one".
    key(QStringLiteral("shift+Tab"));
    type(QStringLiteral(" two"));
    waitForEditorText(QStringLiteral("one two"));
    // In a numbered list Shift+Tab outdents the item; the typing still reaches the page.
    clickWidget(snapshot().buttonFor(QStringLiteral("rvActionParaNumbering1")), QStringLiteral("numbering"));
    // This time the paragraph is a numbered list item, where Shift+Tab has an effect of its own.
    key(QStringLiteral("shift+Tab"));
    type(QStringLiteral(" three"));
    waitForEditorText(QStringLiteral("one two three"));
}

TEST_F(Scenario, FindStaysOpenForTheNextOccurrence)
{
    start();
    clickInPage();
    type(QStringLiteral("abc abc abc"));
    waitForEditorText(QStringLiteral("abc abc abc"));
    // The caret goes to the start so that the search finds the occurrences in order from the
    // first.
    key(QStringLiteral("ctrl+Home"));
    clickWidget(snapshot().buttonFor(QStringLiteral("rvActionFind1")), QStringLiteral("find"));
    waitForWindow(QStringLiteral("qv::editing::FindDialog"));
    waitFor([](const Snapshot &s) { return s.focusIn(QStringLiteral("qv::editing::FindDialog")); },
            QStringLiteral("the find dialog has the keyboard"));
    type(QStringLiteral("abc"));
    // In "abc abc abc" the first match covers positions 0–3 and the second covers 4–7, so each
    // Return should leave the caret at the end of the next match.
    for (const int end : {3, 7}) {
        key(QStringLiteral("Return"));
        // The dialog must still be in the snapshot at the same time as the caret check, proving
        // that Return did not close it.
        waitFor([&](const Snapshot &s) {
            const auto editor = s.widgetNamed(QStringLiteral("srvText"));
            return editor && editor->value(QStringLiteral("cursor")).toInt() == end
                   && s.window(QStringLiteral("qv::editing::FindDialog"));
        }, QStringLiteral("occurrence found, the dialog still open"));
    }
    key(QStringLiteral("Escape"));
    // `window()` returns an empty optional once the dialog is no longer visible.
    waitFor([](const Snapshot &s) { return !s.window(QStringLiteral("qv::editing::FindDialog")); },
            QStringLiteral("the find dialog closes on Escape"));
}

} // namespace
