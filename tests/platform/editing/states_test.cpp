// The commands' enabled and checked states follow the caret, the selection, the undo history,
// the clipboard and the editor's read-only switch, without anyone asking for a refresh.

#include "editingfixture.h"

#include "platform/ui/pageeditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextTable>

using namespace qv;
using namespace qv::test;

namespace {

using StateTest = EditingTest;

// Reads an action's checked state by its name, without running it.
bool checked(StateTest &t, const char *name)
{
    return t.act(QString::fromLatin1(name))->isChecked();
}

// Reads an action's enabled state by its name, without running it.
bool enabled(StateTest &t, const char *name)
{
    return t.act(QString::fromLatin1(name))->isEnabled();
}

// The drop-down item of the carrier whose text is `text`.
QAction *menuItem(StateTest &t, const char *carrier, const QString &text)
{
    // Returns null when the carrier has no drop-down or no item has exactly `text`.
    QMenu *menu = t.act(QString::fromLatin1(carrier))->menu();
    if (!menu)
        return nullptr;
    // Emits aboutToShow first, as opening the menu would, so items added or updated in response
    // are there before the search.
    emit menu->aboutToShow();
    for (QAction *item : menu->actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

TEST_F(StateTest, FontTogglesFollowTheCaret)
{
    setText(QStringLiteral("plain bold italic"));
    // Positions 6 to 10 are "bold" and 11 to 17 are "italic".
    select(6, 10);
    run(QStringLiteral("rvActionFontBold1"));
    select(11, 17);
    run(QStringLiteral("rvActionFontItalic1"));

    // Position 8 lies inside "bold", 2 inside "plain" and 14 inside "italic". No command is run
    // between moves: the toggles must update from the caret alone.
    placeCaret(8);
    EXPECT_TRUE(checked(*this, "rvActionFontBold1"));
    EXPECT_FALSE(checked(*this, "rvActionFontItalic1"));
    placeCaret(2);
    EXPECT_FALSE(checked(*this, "rvActionFontBold1"));
    placeCaret(14);
    EXPECT_TRUE(checked(*this, "rvActionFontItalic1"));
}

TEST_F(StateTest, TypingAfterBoldBetweenWordsIsBold)
{
    setText(QStringLiteral("one  two"));
    // Position 4 is between the two spaces of "one  two", where there is no word to widen the
    // command to.
    placeCaret(4);
    run(QStringLiteral("rvActionFontBold1"));
    EXPECT_EQ(changes, 0); // no word under the caret: only what is typed next changes
    EXPECT_TRUE(checked(*this, "rvActionFontBold1"));
    QTest::keyClicks(&editor, QStringLiteral("new"));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("one new two"));
    // Position 5 lies within the typed "new", which must be bold, while the untouched "one" is
    // not.
    EXPECT_EQ(formatAt(5).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);
}

TEST_F(StateTest, ParagraphStatesFollowTheCaret)
{
    setText(QStringLiteral("first\nsecond"));
    // "second" starts at 6, so the caret at 8 is in the second paragraph, and the three commands
    // change only that paragraph.
    placeCaret(8);
    run(QStringLiteral("rvActionAlignCenter1"));
    run(QStringLiteral("rvActionStyleHeading2"));
    run(QStringLiteral("rvActionParaNumbering1"));
    EXPECT_TRUE(checked(*this, "rvActionAlignCenter1"));
    EXPECT_TRUE(checked(*this, "rvActionStyleHeading2"));
    EXPECT_TRUE(checked(*this, "rvActionParaNumbering1"));

    placeCaret(2);
    EXPECT_TRUE(checked(*this, "rvActionAlignLeft1"));
    EXPECT_FALSE(checked(*this, "rvActionAlignCenter1"));
    EXPECT_TRUE(checked(*this, "rvActionStyleNormal"));
    EXPECT_FALSE(checked(*this, "rvActionParaNumbering1"));
    // Single line spacing is expected to show as checked on an untouched paragraph.
    EXPECT_TRUE(checked(*this, "rvActionLineSpacing100"));
}

TEST_F(StateTest, SizeDropDownShowsTheCaretsSize)
{
    setText(QStringLiteral("small big"));
    // Positions 6 to 9 are "big"; the 18 item is taken from the size drop-down and triggered on
    // them.
    select(6, 9);
    QAction *eighteen = menuItem(*this, "actTextSize", QStringLiteral("18"));
    ASSERT_NE(eighteen, nullptr);
    eighteen->trigger();
    EXPECT_EQ(formatAt(6).fontPointSize(), 18);
    placeCaret(7);
    // The same item object is read again: its checked state follows the caret without the menu
    // being reopened.
    EXPECT_TRUE(eighteen->isChecked());
    placeCaret(2);
    EXPECT_FALSE(eighteen->isChecked());
}

TEST_F(StateTest, FamilyDropDownListsTheFontsAndSetsOne)
{
    setText(QStringLiteral("words"));
    select(0, 5);
    QAction *serif = menuItem(*this, "rvActionFontName1", QStringLiteral("DejaVu Serif"));
    ASSERT_NE(serif, nullptr);
    serif->trigger();
    EXPECT_EQ(formatAt(0).fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    EXPECT_GT(changes, 0);
    placeCaret(2);
    // The drop-down is searched again, so the check also covers the item found after a second
    // aboutToShow.
    EXPECT_TRUE(menuItem(*this, "rvActionFontName1", QStringLiteral("DejaVu Serif"))->isChecked());
}

TEST_F(StateTest, ClipboardCommandsFollowSelectionAndClipboard)
{
    setText(QStringLiteral("some text"));
    placeCaret(2);
    EXPECT_FALSE(enabled(*this, "rvActionCut1"));
    EXPECT_FALSE(enabled(*this, "rvActionCopy1"));
    select(0, 4);
    EXPECT_TRUE(enabled(*this, "rvActionCut1"));
    EXPECT_TRUE(enabled(*this, "rvActionCopy1"));

    // Paste and paste-special follow the clipboard directly: disabled when it is emptied, enabled
    // once it holds text.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(enabled(*this, "rvActionPaste1"));
    EXPECT_FALSE(enabled(*this, "rvActionPasteSpecial1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(enabled(*this, "rvActionPaste1"));
    EXPECT_TRUE(enabled(*this, "rvActionPasteSpecial1"));
}

TEST_F(StateTest, UndoAndRedoFollowTheHistory)
{
    setText(QStringLiteral("text"));
    // Clearing the history makes the bold command the only undo step.
    editor.document()->clearUndoRedoStacks();
    EXPECT_FALSE(enabled(*this, "rvActionUndo1"));
    select(0, 4);
    run(QStringLiteral("rvActionFontBold1"));
    EXPECT_TRUE(enabled(*this, "rvActionUndo1"));
    EXPECT_FALSE(enabled(*this, "rvActionRedo1"));
    run(QStringLiteral("rvActionUndo1"));
    EXPECT_TRUE(enabled(*this, "rvActionRedo1"));
    EXPECT_FALSE(enabled(*this, "rvActionUndo1"));
}

TEST_F(StateTest, StyleChangeIsOneUndoStep)
{
    setText(QStringLiteral("one\ntwo\nthree"));
    editor.document()->clearUndoRedoStacks();
    // Positions 0 to 7 span "one" and "two" (the newline is at 3), leaving "three" outside.
    select(0, 7);
    run(QStringLiteral("rvActionStyleHeading1"));
    run(QStringLiteral("rvActionUndo1"));
    // A single undo must restore both paragraphs and remove the point size the heading set at 4.
    EXPECT_EQ(blockFormatAt(0).headingLevel(), 0);
    EXPECT_EQ(blockFormatAt(4).headingLevel(), 0);
    EXPECT_FALSE(formatAt(4).hasProperty(QTextFormat::FontPointSize));
    EXPECT_FALSE(enabled(*this, "rvActionUndo1"));
}

TEST_F(StateTest, TableCommandsNeedATable)
{
    setText(QStringLiteral("before"));
    placeCaret(6);
    EXPECT_FALSE(enabled(*this, "rvActionTableInsertRowsBelow1"));
    EXPECT_FALSE(enabled(*this, "rvActionTableDeleteTable1"));
    EXPECT_TRUE(enabled(*this, "rvActionInsertPageBreak1"));

    QTextTable *table = insertTable(2, 3);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(enabled(*this, "rvActionTableInsertRowsBelow1"));
    EXPECT_TRUE(enabled(*this, "rvActionTableCellVAlignMiddle1"));
    EXPECT_FALSE(enabled(*this, "rvActionTableMergeCells1")); // one cell
    EXPECT_FALSE(enabled(*this, "rvActionTableSplitCells1")); // not merged
    EXPECT_FALSE(enabled(*this, "rvActionInsertPageBreak1")); // no page break inside a cell
    EXPECT_TRUE(checked(*this, "rvActionTableCellVAlignTop1"));
    EXPECT_TRUE(checked(*this, "rvActionTableCellAllBorders1"));

    QTextCursor cells = table->cellAt(0, 0).firstCursorPosition();
    // The selection runs from cell (0, 0) to cell (0, 2), the whole first row, which is what
    // enables merge.
    cells.setPosition(table->cellAt(0, 2).firstPosition(), QTextCursor::KeepAnchor);
    editor.setTextCursor(cells);
    EXPECT_TRUE(enabled(*this, "rvActionTableMergeCells1"));
    run(QStringLiteral("rvActionTableMergeCells1"));
    editor.setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    EXPECT_TRUE(enabled(*this, "rvActionTableSplitCells1"));
}

TEST_F(StateTest, ReadOnlyEditorOffersOnlyWhatLeavesTheDocumentAlone)
{
    setText(QStringLiteral("look but do not touch"));
    select(0, 4);
    editor.setReadOnly(true);
    // The states are refreshed once after the switch before being read.
    actions.refresh();
    // Every one of these would change the document and must be disabled.
    for (const char *name : {"rvActionCut1", "rvActionPaste1", "rvActionFontBold1", "rvActionAlignCenter1",
                             "rvActionInsertTable1", "rvActionReplace1", "rvActionBackground1"})
        EXPECT_FALSE(enabled(*this, name)) << name;
    // Copy, find, select-all and the size carrier leave the document alone and stay enabled.
    for (const char *name : {"rvActionCopy1", "rvActionFind1", "rvActionSelectAll1", "actTextSize"})
        EXPECT_TRUE(enabled(*this, name)) << name;
}

TEST_F(StateTest, CarriersStayEnabledWithTheirDropDownsButRotationSaysItCannot)
{
    // Each carrier must be enabled and own a drop-down that already holds items.
    for (const char *name : {"actTextSize", "actLineSpacing", "actTextFlow", "actSelectInTable", "actAlignCell"}) {
        EXPECT_TRUE(enabled(*this, name)) << name;
        ASSERT_NE(act(QString::fromLatin1(name))->menu(), nullptr) << name;
        EXPECT_FALSE(act(QString::fromLatin1(name))->menu()->actions().isEmpty()) << name;
    }
    insertTable(2, 2);
    QAction *rotate = act(QStringLiteral("actRotateCell"));
    EXPECT_FALSE(rotate->isEnabled());
    // The rotate command stays disabled in a table, and its tooltip is expected to give the
    // reason.
    EXPECT_EQ(rotate->toolTip(),
              QStringLiteral("Текст в ячейках таблицы всегда идёт слева направо: повернуть его нельзя"));
}

TEST_F(StateTest, FindNextRepeatsTheLastSearch)
{
    setText(QStringLiteral("cat dog cat dog cat"));
    // Find-next is disabled until a search has been made.
    EXPECT_FALSE(enabled(*this, "rvActionFindNext1"));
    // The answer given to the find dialog: search for "cat" in find-next mode.
    answers.findRequest = FindRequest{QStringLiteral("cat"), {}, {}, FindRequest::Mode::FindNext};
    run(QStringLiteral("rvActionFind1"));
    EXPECT_EQ(editor.textCursor().selectionStart(), 0);
    run(QStringLiteral("rvActionFindNext1"));
    // "cat" occurs at 0, 8 and 16; the fourth search wraps back to 0.
    EXPECT_EQ(editor.textCursor().selectionStart(), 8);
    run(QStringLiteral("rvActionFindNext1"));
    EXPECT_EQ(editor.textCursor().selectionStart(), 16);
    run(QStringLiteral("rvActionFindNext1"));
    EXPECT_EQ(editor.textCursor().selectionStart(), 0);

    select(4, 7);
    // With no answer ready, only what the replace dialog was offered is checked: the selected
    // "dog" at 4 to 7.
    answers.findRequest.reset();
    run(QStringLiteral("rvActionReplace1"));
    EXPECT_EQ(answers.lastOffered.text, QStringLiteral("dog")); // the selection is offered
}

// A 10-point base font shown at 200%: growing the font must give 11, one step up from the base
// size and not from the 20 shown on screen.
TEST(ZoomedEditor, FontSizesAreTheAuthorsNotTheZoomedOnes)
{
    PageEditor page;
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSize(10);
    page.setBaseFont(base);
    page.setZoomPercent(200);
    EditingActions actions(&page, &page);
    page.setPlainText(QStringLiteral("unsized words"));
    QTextCursor all(page.document());
    all.select(QTextCursor::Document);
    page.setTextCursor(all);
    actions.action(QStringLiteral("rvActionFontGrow1"))->trigger();
    QTextCursor first(page.document());
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontPointSize(), 11);
}

} // namespace
