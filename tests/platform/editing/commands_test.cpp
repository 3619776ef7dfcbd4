// Each editing command on a small document, and the document structure it leaves: formats,
// lists, table shape, pictures, page breaks. Every command that changes the document does it
// through the editor, so the document's change notice follows. And what each command leaves
// survives the content stream: saved and loaded into a new document, the same checks hold.

#include "editingfixture.h"

#include "platform/content/contentstream.h"
#include "platform/content/documentbackground.h"
#include "platform/content/picture.h"
#include "platform/editing/tableedit.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <functional>
#include <map>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

// "Alpha" 0-5, "beta" 6-10, "gamma" 11-16; "Second line" 17-28; "Third line" 29-39.
const QString kText = QStringLiteral("Alpha beta gamma\nSecond line\nThird line");
// These offsets into kText are the base of every position the cases use, so all three must change
// if kText changes.
constexpr int kBeta = 6;
constexpr int kSecond = 17;
constexpr int kThird = 29;

// One row of the table that drives both suites. label names the test instance and decides whether
// the streamed suite runs it. action is the command run triggers. prepare sets the selection and
// the dialog answers before the change counter is zeroed, and check runs after the command.
// changesDocument true means at least one change notice is required; false means none may come.
struct CommandCase {
    const char *label;
    const char *action;
    std::function<void(EditingTest &)> prepare;
    std::function<void(EditingTest &)> check;
    bool changesDocument = true;
};

// googletest prints a parameter through this in failure output, so a failing case shows its label
// rather than raw bytes.
void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.label;
}

void selectBeta(EditingTest &t)
{
    // 6 to 10 covers the four letters only, so the spaces at 5 and 10 stay unselected.
    t.select(kBeta, kBeta + 4);
}

// "beta" made bold and copied, the caret at the start of the third line.
void copyBoldBetaToThirdLine(EditingTest &t)
{
    selectBeta(t);
    // Bolding before copying gives the clipboard formatted content, which lets the two paste cases
    // tell a formatted paste from a plain one.
    t.act("rvActionFontBold1")->trigger();
    t.act("rvActionCopy1")->trigger();
    // Position 29 is the start of "Third line", so the pasted word lands in front of it, giving
    // "betaThird line".
    t.placeCaret(kThird);
}

// A 3 x 3 table after the text with "r,c" in each cell, the caret in the middle cell.
QTextTable *tableAtEnd(EditingTest &t)
{
    // characterCount also counts the final paragraph separator, so for kText 40 - 1 = 39 is the
    // last caret position, just after "Third line".
    t.placeCaret(t.editor.document()->characterCount() - 1);
    QTextTable *table = t.insertTable(3, 3);
    for (int row = 0; row < 3; ++row) {
        // Each cell holds its own coordinates, so after an insert or delete a check can tell where
        // an original cell moved. For example, "1,1" found in row 2 shows that a row went in above
        // it.
        for (int column = 0; column < 3; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(QStringLiteral("%1,%2").arg(row).arg(column));
    }
    // The middle cell has neighbours on every side, so the checks can tell above from below and
    // left from right.
    t.editor.setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    return table;
}

// Anchors at the first position of the top-left cell and extends to the last position of the
// bottom-right cell. With both ends in different cells of one table, QTextCursor treats this as a
// rectangular cell selection.
void selectCells(EditingTest &t, int row, int column, int lastRow, int lastColumn)
{
    QTextTable *table = t.firstTable();
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(lastRow, lastColumn).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    t.editor.setTextCursor(cursor);
}

// Arguments follow selectedTableCells' order: first row, row count, first column, column count.
// Without a cell selection the values are -1, which never match a real expectation.
void expectSelectedCells(EditingTest &t, int row, int rows, int column, int columns)
{
    int r = -1, rs = -1, c = -1, cs = -1;
    t.editor.textCursor().selectedTableCells(&r, &rs, &c, &cs);
    EXPECT_EQ(std::make_tuple(r, rs, c, cs), std::make_tuple(row, rows, column, columns));
}

// A cell's format is stored as a char format, hence the conversion.
QTextTableCellFormat cellFormat(EditingTest &t, int row, int column)
{
    return t.firstTable()->cellAt(row, column).format().toTableCellFormat();
}

// Selecting from the cell's first to its last cursor position yields that cell's text alone, and
// an empty string for an empty cell.
QString cellText(EditingTest &t, int row, int column)
{
    const QTextTableCell cell = t.firstTable()->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// QClipboard takes ownership of the mime data, so it is created with new and never deleted here.
// Only HTML is set, so a paste has no plain-text form to fall back on.
void putHtmlOnClipboard(const QString &html)
{
    auto *mime = new QMimeData;
    mime->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// "Item" as a numbered list's item after the text, then a new, empty item with the caret in it.
void placeInNewListItem(EditingTest &t)
{
    t.placeCaret(t.editor.document()->characterCount() - 1);
    QTextCursor cursor = t.editor.textCursor();
    // A new block comes first, so the list covers only the new paragraph and "Third line" stays
    // outside it.
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertText(QStringLiteral("Item"));
    // The new block inherits the list from "Item", which gives an empty second item. That is where
    // the caret is left. The document then has five blocks.
    cursor.insertBlock();
    t.editor.setTextCursor(cursor);
}

// Collects every block in document order, from begin() through next() until an invalid block,
// including blocks inside table cells.
QList<QTextBlock> blocks(EditingTest &t)
{
    QList<QTextBlock> all;
    for (QTextBlock b = t.editor.document()->begin(); b.isValid(); b = b.next())
        all << b;
    return all;
}

// Each entry is {label, action, prepare, check} plus an optional changesDocument. Selections,
// searches that change nothing and refused inserts pass false.
const CommandCase kCases[] = {
    // Font
    {"bold_selection", "rvActionFontBold1", selectBeta,
     [](EditingTest &t) {
         EXPECT_EQ(t.formatAt(kBeta).fontWeight(), QFont::Bold);
         EXPECT_EQ(t.formatAt(kBeta + 3).fontWeight(), QFont::Bold);
         // 5 and 10 are the spaces on either side of beta, so these two checks show that bold
         // stops exactly at the selection.
         EXPECT_NE(t.formatAt(kBeta - 1).fontWeight(), QFont::Bold);
         EXPECT_NE(t.formatAt(kBeta + 4).fontWeight(), QFont::Bold);
     }},
    {"bold_word_under_caret", "rvActionFontBold1", [](EditingTest &t) { t.placeCaret(kBeta + 2); },
     [](EditingTest &t) {
         // The caret at 8 selects nothing, yet the whole word from 6 to 10 turns bold.
         EXPECT_EQ(t.formatAt(kBeta).fontWeight(), QFont::Bold);
         EXPECT_EQ(t.formatAt(kBeta + 3).fontWeight(), QFont::Bold);
         EXPECT_NE(t.formatAt(kBeta + 4).fontWeight(), QFont::Bold);
         // The typing format at the caret turns bold too, so text typed there continues in bold.
         EXPECT_EQ(t.editor.currentCharFormat().fontWeight(), QFont::Bold);
     }},
    {"bold_off_again", "rvActionFontBold1",
     [](EditingTest &t) {
         selectBeta(t);
         // Bold is applied once here, so the command under test has to toggle it off.
         t.act("rvActionFontBold1")->trigger();
     },
     [](EditingTest &t) { EXPECT_NE(t.formatAt(kBeta).fontWeight(), QFont::Bold); }},
    {"italic", "rvActionFontItalic1", selectBeta, [](EditingTest &t) { EXPECT_TRUE(t.formatAt(kBeta).fontItalic()); }},
    {"underline", "rvActionFontUnderline1", selectBeta,
     [](EditingTest &t) { EXPECT_TRUE(t.formatAt(kBeta).fontUnderline()); }},
    {"strikeout", "rvActionFontStrikeout1", selectBeta,
     [](EditingTest &t) { EXPECT_TRUE(t.formatAt(kBeta).fontStrikeOut()); }},
    {"subscript", "rvActionSubscript1", selectBeta,
     [](EditingTest &t) { EXPECT_EQ(t.formatAt(kBeta).verticalAlignment(), QTextCharFormat::AlignSubScript); }},
    {"superscript", "rvActionSuperscript1", selectBeta,
     [](EditingTest &t) { EXPECT_EQ(t.formatAt(kBeta).verticalAlignment(), QTextCharFormat::AlignSuperScript); }},
    {"text_colour", "rvActionFontColor1",
     [](EditingTest &t) {
         selectBeta(t);
         // This field answers the colour dialog. colour_cancelled leaves it empty, which means no
         // answer and no foreground brush.
         t.answers.colour = QColor(Qt::red);
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.formatAt(kBeta).foreground().color(), QColor(Qt::red));
         // Exactly one question was asked, and it carried the text colour dialog's title.
         EXPECT_EQ(t.answers.asked, QStringList{"colour: Цвет текста"});
     }},
    {"highlight", "rvActionFontBackColor1",
     [](EditingTest &t) {
         selectBeta(t);
         t.answers.colour = QColor(Qt::yellow);
     },
     [](EditingTest &t) { EXPECT_EQ(t.formatAt(kBeta).background().color(), QColor(Qt::yellow)); }},
    {"colour_cancelled", "rvActionFontColor1", selectBeta,
     [](EditingTest &t) { EXPECT_FALSE(t.formatAt(kBeta).hasProperty(QTextFormat::ForegroundBrush)); }, false},
    {"font_dialog", "rvActionFonts1",
     [](EditingTest &t) {
         selectBeta(t);
         QFont font(QStringLiteral("DejaVu Serif"));
         font.setPointSize(15);
         font.setItalic(true);
         // The answered font sets family, size and italic, and all three are checked on the
         // selected text.
         t.answers.font = font;
     },
     [](EditingTest &t) {
         const QFont font = t.formatAt(kBeta).font();
         EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
         EXPECT_EQ(font.pointSize(), 15);
         EXPECT_TRUE(font.italic());
     }},
    {"grow_steps_each_run", "rvActionFontGrow1",
     [](EditingTest &t) {
         QTextCharFormat eleven, twenty;
         eleven.setFontPointSize(11);
         twenty.setFontPointSize(20);
         // The whole document is set to 11 pt, positions 0 to 5 get 11 pt explicitly and beta gets
         // 20 pt. The selection from 0 to 10 then spans two sizes.
         QTextCursor(t.editor.document()).setCharFormat(eleven);
         t.select(0, 5);
         t.editor.textCursor().mergeCharFormat(eleven);
         t.select(kBeta, kBeta + 4);
         t.editor.textCursor().mergeCharFormat(twenty);
         // Both runs are selected so the check shows that each run grows from its own size: 11
         // becomes 12 and 20 becomes 22, rather than the whole selection taking one size.
         t.select(0, kBeta + 4);
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.formatAt(0).fontPointSize(), 12);
         EXPECT_EQ(t.formatAt(kBeta).fontPointSize(), 22);
     }},
    {"shrink", "rvActionFontShrink1",
     [](EditingTest &t) {
         QTextCharFormat eleven;
         eleven.setFontPointSize(11);
         selectBeta(t);
         // Starting from 11 pt, one shrink gives 10.
         t.editor.textCursor().mergeCharFormat(eleven);
     },
     [](EditingTest &t) { EXPECT_EQ(t.formatAt(kBeta).fontPointSize(), 10); }},

    // Paragraph
    {"align_centre", "rvActionAlignCenter1", [](EditingTest &t) { t.placeCaret(kSecond + 2); },
     [](EditingTest &t) {
         // The mask drops the vertical flags, so only horizontal alignment is compared. The first
         // paragraph stays left-aligned, which shows that only the caret's paragraph changed.
         EXPECT_EQ(t.blockFormatAt(kSecond).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
         EXPECT_EQ(t.blockFormatAt(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
     }},
    {"align_right", "rvActionAlignRight1", [](EditingTest &t) { t.placeCaret(0); },
     [](EditingTest &t) { EXPECT_EQ(t.blockFormatAt(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight); }},
    {"justify_every_touched_paragraph", "rvActionAlignJustify1", [](EditingTest &t) { t.select(3, kSecond + 3); },
     [](EditingTest &t) {
         // The selection from 3 to 20 touches the first two paragraphs, so the third stays
         // unjustified.
         EXPECT_EQ(t.blockFormatAt(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
         EXPECT_EQ(t.blockFormatAt(kSecond).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
         EXPECT_NE(t.blockFormatAt(kThird).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
     }},
    {"selection_ending_at_paragraph_start_leaves_it", "rvActionAlignRight1", [](EditingTest &t) { t.select(0, kSecond); },
     [](EditingTest &t) {
         // The selection ends at 17, the very start of the second paragraph, and that paragraph
         // stays unchanged. An end at a paragraph start does not count as touching that paragraph.
         EXPECT_EQ(t.blockFormatAt(0).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
         EXPECT_NE(t.blockFormatAt(kSecond).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
     }},
    {"bullets_one_list", "rvActionParaBullets1", [](EditingTest &t) { t.select(0, kSecond + 2); },
     [](EditingTest &t) {
         QTextList *list = t.editor.document()->findBlock(0).textList();
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
         // The two touched paragraphs join a single disc list of two items instead of each getting
         // a list of its own.
         EXPECT_EQ(list->count(), 2);
         EXPECT_EQ(t.editor.document()->findBlock(kSecond).textList(), list);
         // The selection ends at 19, inside the second paragraph, so the third paragraph gets no
         // list.
         EXPECT_EQ(t.editor.document()->findBlock(kThird).textList(), nullptr);
     }},
    {"numbering", "rvActionParaNumbering1", [](EditingTest &t) { t.placeCaret(kThird); },
     [](EditingTest &t) {
         // A caret with no selection is enough to number its paragraph.
         QTextList *list = t.editor.document()->findBlock(kThird).textList();
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
     }},
    {"bullets_off_again", "rvActionParaBullets1",
     [](EditingTest &t) {
         t.select(0, kSecond + 2);
         // Bullets are applied once here, so the command under test removes them.
         t.act("rvActionParaBullets1")->trigger();
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.document()->findBlock(0).textList(), nullptr);
         EXPECT_EQ(t.editor.document()->findBlock(kSecond).textList(), nullptr);
         // Removing the list leaves no indent behind on the paragraph either.
         EXPECT_EQ(t.blockFormatAt(0).indent(), 0);
     }},
    {"numbering_replaces_bullets", "rvActionParaNumbering1",
     [](EditingTest &t) {
         t.placeCaret(0);
         // The paragraph is bulleted first. Numbering then changes the style of the existing list
         // instead of toggling it off. The check dereferences textList on that basis.
         t.act("rvActionParaBullets1")->trigger();
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.document()->findBlock(0).textList()->format().style(), QTextListFormat::ListDecimal);
     }},
    {"indent", "rvActionIndentInc1", [](EditingTest &t) { t.placeCaret(kSecond); },
     [](EditingTest &t) { EXPECT_EQ(t.blockFormatAt(kSecond).indent(), 1); }},
    {"outdent_stops_at_zero", "rvActionIndentDec1", [](EditingTest &t) { t.placeCaret(kSecond); },
     [](EditingTest &t) { EXPECT_EQ(t.blockFormatAt(kSecond).indent(), 0); }, false},
    {"indent_list_item_nests_it", "rvActionIndentInc1",
     [](EditingTest &t) {
         t.select(0, kThird);
         t.act("rvActionParaBullets1")->trigger();
         // All three paragraphs share one bullet list before the caret moves into the second item.
         t.placeCaret(kSecond);
     },
     [](EditingTest &t) {
         QTextList *outer = t.editor.document()->findBlock(0).textList();
         QTextList *inner = t.editor.document()->findBlock(kSecond).textList();
         ASSERT_NE(inner, nullptr);
         EXPECT_NE(inner, outer);
         // Indenting an item moves it into a new list one level deeper. The paragraph's own indent
         // is not raised.
         EXPECT_EQ(inner->format().indent(), outer->format().indent() + 1);
     }},
    {"line_spacing_150", "rvActionLineSpacing150", [](EditingTest &t) { t.placeCaret(0); },
     [](EditingTest &t) {
         EXPECT_EQ(t.blockFormatAt(0).lineHeightType(), QTextBlockFormat::ProportionalHeight);
         // With ProportionalHeight, 150 is a percentage of the normal line height.
         EXPECT_EQ(t.blockFormatAt(0).lineHeight(), 150);
     }},
    {"space_before", "rvActionSpaceBefore1", [](EditingTest &t) { t.placeCaret(kSecond); },
     [](EditingTest &t) { EXPECT_EQ(t.blockFormatAt(kSecond).topMargin(), 16); }},
    {"space_after", "rvActionSpaceAfter1", [](EditingTest &t) { t.placeCaret(kSecond); },
     [](EditingTest &t) { EXPECT_EQ(t.blockFormatAt(kSecond).bottomMargin(), 16); }},
    {"paragraph_dialog", "rvActionParagraph1",
     [](EditingTest &t) {
         t.placeCaret(kSecond);
         QTextBlockFormat answer;
         answer.setLeftMargin(30);
         answer.setTextIndent(10);
         answer.setAlignment(Qt::AlignRight);
         // The whole answered block format is applied, and the three properties set here are read
         // back.
         t.answers.paragraph = answer;
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.blockFormatAt(kSecond).leftMargin(), 30);
         EXPECT_EQ(t.blockFormatAt(kSecond).textIndent(), 10);
         EXPECT_EQ(t.blockFormatAt(kSecond).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
     }},
    {"page_break_before_keeps_break_after", "rvActionPageBreakBefore1",
     [](EditingTest &t) {
         t.placeCaret(kSecond);
         // The break after is set first, so the command has to add the break before while keeping
         // it: both flags are expected together.
         t.act("rvActionPageBreakAfter1")->trigger();
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.blockFormatAt(kSecond).pageBreakPolicy(),
                   QTextFormat::PageBreak_AlwaysBefore | QTextFormat::PageBreak_AlwaysAfter);
     }},

    // Styles and background
    {"heading_1", "rvActionStyleHeading1", [](EditingTest &t) { t.placeCaret(kSecond + 3); },
     [](EditingTest &t) {
         // Level 1 gives the whole paragraph 20 pt bold text, checked at 17 and 27. The first
         // paragraph gets no heading level and no point size of its own.
         EXPECT_EQ(t.blockFormatAt(kSecond).headingLevel(), 1);
         EXPECT_EQ(t.formatAt(kSecond).fontPointSize(), 20);
         EXPECT_EQ(t.formatAt(kSecond + 10).fontWeight(), QFont::Bold);
         EXPECT_EQ(t.blockFormatAt(0).headingLevel(), 0);
         EXPECT_FALSE(t.formatAt(0).hasProperty(QTextFormat::FontPointSize));
     }},
    {"normal_after_heading_keeps_italic", "rvActionStyleNormal",
     [](EditingTest &t) {
         t.placeCaret(kSecond);
         t.act("rvActionStyleHeading2")->trigger();
         t.select(kSecond, kSecond + 6);
         // Italic is added over part of the heading, so Normal has to remove only the heading's
         // size and weight.
         t.act("rvActionFontItalic1")->trigger();
         t.placeCaret(kSecond + 1);
     },
     [](EditingTest &t) {
         // Back at level 0, no explicit size or weight remains, yet the italic added on top of the
         // heading survives.
         EXPECT_EQ(t.blockFormatAt(kSecond).headingLevel(), 0);
         EXPECT_FALSE(t.formatAt(kSecond).hasProperty(QTextFormat::FontPointSize));
         EXPECT_FALSE(t.formatAt(kSecond).hasProperty(QTextFormat::FontWeight));
         EXPECT_TRUE(t.formatAt(kSecond).fontItalic());
     }},
    {"clear_format_keeps_link", "rvActionClearFormat1",
     [](EditingTest &t) {
         QTextCharFormat busy;
         busy.setFontWeight(QFont::Bold);
         busy.setFontItalic(true);
         busy.setFontPointSize(30);
         // link starts as a copy of busy, so beta carries the same bold, italic and 30 pt, plus an
         // anchor.
         QTextCharFormat link = busy;
         link.setAnchor(true);
         link.setAnchorHref(QStringLiteral("http://example.org"));
         t.select(0, 5);
         t.editor.textCursor().mergeCharFormat(busy);
         t.select(kBeta, kBeta + 4);
         t.editor.textCursor().mergeCharFormat(link);
         // The selection covers both runs, 0 to 10.
         t.select(0, kBeta + 4);
     },
     [](EditingTest &t) {
         // Both runs lose weight, italic and size.
         for (int position : {0, kBeta}) {
             EXPECT_FALSE(t.formatAt(position).hasProperty(QTextFormat::FontWeight));
             EXPECT_FALSE(t.formatAt(position).fontItalic());
             EXPECT_FALSE(t.formatAt(position).hasProperty(QTextFormat::FontPointSize));
         }
         // Only the link survives clearing, with its target unchanged.
         EXPECT_TRUE(t.formatAt(kBeta).isAnchor());
         EXPECT_EQ(t.formatAt(kBeta).anchorHref(), QStringLiteral("http://example.org"));
     }},
    {"background", "rvActionBackground1", [](EditingTest &t) { t.answers.colour = QColor(250, 240, 200); },
     [](EditingTest &t) { EXPECT_EQ(documentBackground(*t.editor.document()), QColor(250, 240, 200)); }},

    // Find
    {"select_all", "rvActionSelectAll1", [](EditingTest &t) { t.placeCaret(3); },
     [](EditingTest &t) { EXPECT_EQ(t.editor.textCursor().selectedText().size(), kText.size()); }, false},
    {"find_selects_next", "rvActionFind1",
     [](EditingTest &t) {
         t.placeCaret(kSecond);
         // Starting from 17, the next "line" is the one in "Second line", at 17 + 7 = 24.
         t.answers.findRequest = FindRequest{QStringLiteral("line"), {}, {}, FindRequest::Mode::FindNext};
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.textCursor().selectionStart(), kSecond + 7);
         EXPECT_EQ(t.editor.textCursor().selectedText(), QStringLiteral("line"));
     },
     false},
    {"find_wraps_round", "rvActionFind1",
     [](EditingTest &t) {
         t.placeCaret(kThird);
         // No "beta" follows the caret at 29, so the search wraps to the document start and finds
         // it at 6.
         t.answers.findRequest = FindRequest{QStringLiteral("beta"), {}, {}, FindRequest::Mode::FindNext};
     },
     [](EditingTest &t) { EXPECT_EQ(t.editor.textCursor().selectionStart(), kBeta); }, false},
    {"find_not_found", "rvActionFind1",
     [](EditingTest &t) {
         // Nothing in kText matches, so the command only informs. The test body's empty-boxes
         // check shows this is a notice, not a message box.
         t.answers.findRequest = FindRequest{QStringLiteral("delta"), {}, {}, FindRequest::Mode::FindNext};
     },
     [](EditingTest &t) { EXPECT_EQ(t.answers.informed, QStringList{"Текст «delta» не найден"}); }, false},
    {"replace_next", "rvActionReplace1",
     [](EditingTest &t) {
         t.placeCaret(0);
         // ReplaceNext replaces the current selection and then selects the next match. The find
         // below is needed to select the first "line" for it to replace.
         t.answers.findRequest =
             FindRequest{QStringLiteral("line"), QStringLiteral("row"), {}, FindRequest::Mode::ReplaceNext};
         t.act("rvActionFind1")->trigger(); // selects the first "line"
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.toPlainText(), QStringLiteral("Alpha beta gamma\nSecond row\nThird line"));
         // After the replacement in the second paragraph, the selection moves on to the "line" in
         // the third.
         EXPECT_EQ(t.editor.textCursor().selectedText(), QStringLiteral("line"));
     }},
    {"replace_all_not_found", "rvActionReplace1",
     [](EditingTest &t) {
         // An absent word leaves the text as it was and gives the same not-found notice as find.
         t.answers.findRequest =
             FindRequest{QStringLiteral("delta"), QStringLiteral("x"), {}, FindRequest::Mode::ReplaceAll};
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.toPlainText(), kText);
         EXPECT_EQ(t.answers.informed, QStringList{"Текст «delta» не найден"});
     },
     false},
    {"replace_all_with_text_holding_itself", "rvActionReplace1",
     [](EditingTest &t) {
         // The replacement contains the search word. The expected text and the count of 2 show
         // that each of the two occurrences is replaced exactly once.
         t.answers.findRequest = FindRequest{QStringLiteral("line"), QStringLiteral("lines"),
                                             QTextDocument::FindWholeWords, FindRequest::Mode::ReplaceAll};
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.toPlainText(), QStringLiteral("Alpha beta gamma\nSecond lines\nThird lines"));
         EXPECT_EQ(t.answers.informed, QStringList{"Сделано замен: 2"});
     }},

    // Insert
    {"table", "rvActionInsertTable1",
     [](EditingTest &t) {
         t.placeCaret(kSecond);
         // 3 rows by 4 columns, as the checks read them back.
         t.answers.tableSize = TableSize{3, 4};
     },
     [](EditingTest &t) {
         QTextTable *table = t.firstTable();
         ASSERT_NE(table, nullptr);
         EXPECT_EQ(table->rows(), 3);
         EXPECT_EQ(table->columns(), 4);
         // The caret ends up inside the new table.
         EXPECT_EQ(t.editor.textCursor().currentTable(), table);
         // Inserted tables get collapsed borders.
         EXPECT_TRUE(table->format().borderCollapse());
     }},
    {"tallest_table_the_dialog_offers", "rvActionInsertTable1",
     [](EditingTest &t) { t.answers.tableSize = TableSize{editing::kMaxTableRows, 2}; },
     [](EditingTest &t) {
         QTextTable *table = t.firstTable();
         ASSERT_NE(table, nullptr);
         // The exact row limit is accepted, not just values below it.
         EXPECT_EQ(table->rows(), editing::kMaxTableRows);
     }},
    {"widest_table_the_dialog_offers", "rvActionInsertTable1",
     [](EditingTest &t) { t.answers.tableSize = TableSize{2, editing::kMaxTableColumns}; },
     [](EditingTest &t) {
         QTextTable *table = t.firstTable();
         ASSERT_NE(table, nullptr);
         // Likewise, the exact column limit is accepted.
         EXPECT_EQ(table->columns(), editing::kMaxTableColumns);
     }},
    {"table_too_large_is_refused", "rvActionInsertTable1",
     [](EditingTest &t) { t.answers.tableSize = TableSize{100000, 100000}; },
     [](EditingTest &t) {
         // 100000 by 100000 exceeds both limits, so no table goes in and a message box gives the
         // allowed ranges.
         EXPECT_EQ(t.firstTable(), nullptr);
         EXPECT_EQ(t.boxes, QStringList{"В таблице может быть от 1 до 500 строк и от 1 до 64 столбцов."});
         // Cleared here because the test body fails on any message box left over.
         t.boxes.clear();
     },
     false},
    {"symbol_in_chosen_font", "rvActionInsertSymbol1",
     [](EditingTest &t) {
         t.placeCaret(5);
         // The symbol goes in at 5, right after "Alpha", with the chosen family.
         t.answers.symbol = SymbolChoice{0x3A9, QStringLiteral("DejaVu Serif")};
     },
     [](EditingTest &t) {
         EXPECT_TRUE(t.editor.toPlainText().startsWith(QStringLiteral("AlphaΩ beta")));
         // Only the inserted symbol carries that family.
         EXPECT_EQ(t.formatAt(5).fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
         // The typing format does not keep the family, so text typed next is not in the symbol's
         // font.
         EXPECT_FALSE(t.editor.currentCharFormat().fontFamilies().toStringList().contains("DejaVu Serif"));
     }},
    {"symbol_outside_unicode_is_refused", "rvActionInsertSymbol1",
     [](EditingTest &t) { t.answers.symbol = SymbolChoice{0x110000, {}}; },
     [](EditingTest &t) {
         // 0x110000 is one past the last Unicode code point. The command refuses it with a message
         // box and leaves the text as it was.
         EXPECT_EQ(t.editor.toPlainText(), kText);
         EXPECT_EQ(t.boxes, QStringList{"U+110000 не является печатным символом."});
         // Cleared for the same reason as in table_too_large_is_refused.
         t.boxes.clear();
     },
     false},
    {"horizontal_line_in_its_own_paragraph", "rvActionInsertHLine1", [](EditingTest &t) { t.placeCaret(kSecond + 6); },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         // The caret at 23 splits "Second line" into "Second" and " line", with an empty ruler
         // paragraph between them: five blocks in all.
         ASSERT_EQ(all.size(), 5);
         EXPECT_EQ(all[1].text(), QStringLiteral("Second"));
         EXPECT_TRUE(all[2].blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
         EXPECT_EQ(all[2].text(), QString());
         EXPECT_EQ(all[3].text(), QStringLiteral(" line"));
         EXPECT_FALSE(all[3].blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
         // The caret lands in the paragraph after the ruler.
         EXPECT_EQ(t.editor.textCursor().block(), all[3]);
     }},
    {"horizontal_line_in_a_list_item_leaves_the_list", "rvActionInsertHLine1",
     [](EditingTest &t) {
         // The selection from 17 to 30 numbers the second and third paragraphs as one list.
         t.select(kSecond, kThird + 1);
         t.act("rvActionParaNumbering1")->trigger();
         t.placeCaret(kSecond + 6);
     },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         ASSERT_EQ(all.size(), 5);
         EXPECT_TRUE(all[2].blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
         // The ruler paragraph leaves the list, while the parts on both sides stay in the same
         // list. Numbering therefore continues, and the item after the ruler reads "2.".
         EXPECT_EQ(all[2].textList(), nullptr);
         ASSERT_NE(all[1].textList(), nullptr);
         EXPECT_EQ(all[3].textList(), all[1].textList());
         EXPECT_EQ(all[4].textList(), all[1].textList());
         EXPECT_EQ(all[3].textList()->itemText(all[3]), QStringLiteral("2."));
     }},
    {"horizontal_line_at_paragraph_start", "rvActionInsertHLine1", [](EditingTest &t) { t.placeCaret(kSecond); },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         // At a paragraph start no empty half is left behind: the ruler paragraph goes before
         // "Second line", making four blocks.
         ASSERT_EQ(all.size(), 4);
         EXPECT_TRUE(all[1].blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
         EXPECT_EQ(all[1].text(), QString());
         EXPECT_EQ(all[2].text(), QStringLiteral("Second line"));
     }},
    {"page_break", "rvActionInsertPageBreak1", [](EditingTest &t) { t.placeCaret(kBeta); },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         // A break at 6 splits the first paragraph before "beta". Only the new second half carries
         // the always-before break, and the first half keeps Auto.
         ASSERT_EQ(all.size(), 4);
         EXPECT_EQ(all[0].text(), QStringLiteral("Alpha "));
         EXPECT_EQ(all[1].text(), QStringLiteral("beta gamma"));
         EXPECT_EQ(all[1].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
         EXPECT_EQ(all[0].blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
     }},
    {"file_link", "rvActionInsertFile1",
     [](EditingTest &t) {
         t.placeCaret(0);
         t.answers.file = QStringLiteral("/books/notes/plan.pdf");
     },
     [](EditingTest &t) {
         // The file name alone is inserted as the visible text, and it links to the full chosen
         // path.
         EXPECT_TRUE(t.editor.toPlainText().startsWith(QStringLiteral("plan.pdfAlpha")));
         EXPECT_TRUE(t.formatAt(0).isAnchor());
         EXPECT_EQ(t.formatAt(0).anchorHref(), QStringLiteral("/books/notes/plan.pdf"));
         // The typing format after the link is not an anchor, so text typed next is plain.
         EXPECT_FALSE(t.editor.currentCharFormat().isAnchor());
     }},

    // Table
    {"row_above", "rvActionTableInsertRowsAbove1", tableAtEnd,
     [](EditingTest &t) {
         // The new empty row is index 1, and the caret's row, holding "1,1", moves down to 2.
         EXPECT_EQ(t.firstTable()->rows(), 4);
         EXPECT_EQ(cellText(t, 1, 1), QString());
         EXPECT_EQ(cellText(t, 2, 1), QStringLiteral("1,1"));
     }},
    {"row_below", "rvActionTableInsertRowsBelow1", tableAtEnd,
     [](EditingTest &t) {
         // The caret's row stays at 1, and the empty row goes in at index 2.
         EXPECT_EQ(t.firstTable()->rows(), 4);
         EXPECT_EQ(cellText(t, 1, 1), QStringLiteral("1,1"));
         EXPECT_EQ(cellText(t, 2, 1), QString());
     }},
    {"rows_as_many_as_selected", "rvActionTableInsertRowsBelow1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // Rows 0 and 1 are selected, so two rows are added.
         selectCells(t, 0, 0, 1, 0);
     },
     [](EditingTest &t) {
         // Below the whole selection: the selected rows stay together.
         EXPECT_EQ(t.firstTable()->rows(), 5);
         // Rows 2 and 3 are new, and the old row 2 moves to 4.
         EXPECT_EQ(cellText(t, 1, 0), QStringLiteral("1,0"));
         EXPECT_EQ(cellText(t, 2, 0), QString());
         EXPECT_EQ(cellText(t, 3, 0), QString());
         EXPECT_EQ(cellText(t, 4, 0), QStringLiteral("2,0"));
     }},
    {"column_left", "rvActionTableInsertColLeft1", tableAtEnd,
     [](EditingTest &t) {
         // The caret's column moves right to index 2, so the new empty column is index 1.
         EXPECT_EQ(t.firstTable()->columns(), 4);
         EXPECT_EQ(cellText(t, 1, 2), QStringLiteral("1,1"));
     }},
    {"column_right", "rvActionTableInsertColRight1", tableAtEnd,
     [](EditingTest &t) {
         EXPECT_EQ(t.firstTable()->columns(), 4);
         // The caret's column stays in place, and the new empty column follows at index 2.
         EXPECT_EQ(cellText(t, 1, 1), QStringLiteral("1,1"));
         EXPECT_EQ(cellText(t, 1, 2), QString());
     }},
    {"delete_row", "rvActionTableDeleteRows1", tableAtEnd,
     [](EditingTest &t) {
         // Row 1 is removed, so the old row 2, "2,1", becomes row 1.
         EXPECT_EQ(t.firstTable()->rows(), 2);
         EXPECT_EQ(cellText(t, 1, 1), QStringLiteral("2,1"));
     }},
    {"delete_header_rows_leaves_no_more_header_rows_than_rows", "rvActionTableDeleteRows1",
     [](EditingTest &t) {
         // As a pasted page's table with two rows in <thead>.
         QTextTable *table = tableAtEnd(t);
         QTextTableFormat format = table->format();
         // Two header rows are declared on the three-row table.
         format.setHeaderRowCount(2);
         table->setFormat(format);
         // Both header rows are selected for deletion.
         selectCells(t, 0, 0, 1, 0);
     },
     [](EditingTest &t) {
         // One row remains, and the header row count drops to 1 to match it.
         EXPECT_EQ(t.firstTable()->rows(), 1);
         EXPECT_EQ(t.firstTable()->format().headerRowCount(), 1);
         t.editor.document()->documentLayout()->documentSize();  // Qt crashed laying more out
     }},
    {"delete_column", "rvActionTableDeleteCols1", tableAtEnd,
     [](EditingTest &t) {
         // Column 1 is removed, so "1,2" moves left into it.
         EXPECT_EQ(t.firstTable()->columns(), 2);
         EXPECT_EQ(cellText(t, 1, 1), QStringLiteral("1,2"));
     }},
    {"delete_every_row_deletes_table", "rvActionTableDeleteRows1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // Column 1 in all three rows means every row is selected, so the whole table is removed
         // instead of being left with no rows.
         selectCells(t, 0, 1, 2, 1);
     },
     [](EditingTest &t) {
         EXPECT_EQ(t.firstTable(), nullptr);
         // The text before the table is unchanged.
         EXPECT_TRUE(t.editor.toPlainText().startsWith(kText));
     }},
    {"delete_table", "rvActionTableDeleteTable1", tableAtEnd,
     [](EditingTest &t) {
         EXPECT_EQ(t.firstTable(), nullptr);
         // trimmed allows for paragraph breaks left where the table was.
         EXPECT_EQ(t.editor.toPlainText().trimmed(), kText);
     }},
    {"merge", "rvActionTableMergeCells1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // The 2 by 2 block from 0,0 to 1,1 merges into cell 0,0, which spans two rows and two
         // columns.
         selectCells(t, 0, 0, 1, 1);
     },
     [](EditingTest &t) {
         const QTextTableCell cell = t.firstTable()->cellAt(0, 0);
         EXPECT_EQ(cell.rowSpan(), 2);
         EXPECT_EQ(cell.columnSpan(), 2);
         // Asking for 1,1 now returns the merged cell, which reports row 0.
         EXPECT_EQ(t.firstTable()->cellAt(1, 1).row(), 0);
     }},
    // Typing right after a merge goes into the merged cell alone, never into cells the old
    // selection's ends came to span.
    {"merge_selects_only_the_merged_cell", "rvActionTableMergeCells1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // Only column 0 in rows 0 and 1 is selected.
         selectCells(t, 0, 0, 1, 0);
     },
     [](EditingTest &t) {
         // After the merge no cell selection remains, and the cursor is in the merged cell at 0,0.
         EXPECT_FALSE(t.editor.textCursor().hasComplexSelection());
         EXPECT_EQ(t.firstTable()->cellAt(t.editor.textCursor()).row(), 0);
         EXPECT_EQ(t.firstTable()->cellAt(t.editor.textCursor()).column(), 0);
         // The typed text replaces that cell's content alone, and the loop confirms that columns 1
         // and 2 of every row keep their text.
         t.editor.textCursor().insertText(QStringLiteral("merged"));
         EXPECT_EQ(cellText(t, 0, 0), QStringLiteral("merged"));
         for (int row = 0; row < 3; ++row) {
             for (int column = 1; column < 3; ++column)
                 EXPECT_EQ(cellText(t, row, column), QStringLiteral("%1,%2").arg(row).arg(column));
         }
     }},
    {"split_merged_cell", "rvActionTableSplitCells1",
     [](EditingTest &t) {
         tableAtEnd(t);
         selectCells(t, 0, 0, 0, 2);
         // Row 0 is merged across all three columns first, then the caret goes into the merged
         // cell.
         t.act("rvActionTableMergeCells1")->trigger();
         t.editor.setTextCursor(t.firstTable()->cellAt(0, 0).firstCursorPosition());
     },
     [](EditingTest &t) {
         // Splitting returns the cell to a single column, and 0,2 is a cell of its own again.
         EXPECT_EQ(t.firstTable()->cellAt(0, 0).columnSpan(), 1);
         EXPECT_EQ(t.firstTable()->cellAt(0, 2).column(), 2);
     }},
    {"select_row", "rvActionTableSelectRows1", tableAtEnd,
     [](EditingTest &t) { expectSelectedCells(t, 1, 1, 0, 3); },
     false},
    {"select_column", "rvActionTableSelectCols1", tableAtEnd,
     [](EditingTest &t) { expectSelectedCells(t, 0, 3, 1, 1); },
     false},
    {"select_table", "rvActionTableSelectTable1", tableAtEnd,
     [](EditingTest &t) { expectSelectedCells(t, 0, 3, 0, 3); },
     false},
    {"select_cell", "rvActionTableSelectCell1", tableAtEnd,
     [](EditingTest &t) { EXPECT_EQ(t.editor.textCursor().selectedText(), QStringLiteral("1,1")); }, false},
    {"cell_middle", "rvActionTableCellVAlignMiddle1", tableAtEnd,
     [](EditingTest &t) {
         // Only the caret's cell changes, not the one above it.
         EXPECT_EQ(cellFormat(t, 1, 1).verticalAlignment(), QTextCharFormat::AlignMiddle);
         EXPECT_NE(cellFormat(t, 0, 1).verticalAlignment(), QTextCharFormat::AlignMiddle);
     }},
    {"cell_bottom_on_selected_cells", "rvActionTableCellVAlignBottom1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // All of row 0 is selected.
         selectCells(t, 0, 0, 0, 2);
     },
     [](EditingTest &t) {
         for (int column = 0; column < 3; ++column)
             EXPECT_EQ(cellFormat(t, 0, column).verticalAlignment(), QTextCharFormat::AlignBottom);
         // Every selected cell gets bottom alignment, and row 1 is left alone.
         EXPECT_NE(cellFormat(t, 1, 0).verticalAlignment(), QTextCharFormat::AlignBottom);
     }},
    {"cell_colour", "rvActionTableCellColor1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // The colour applies to the caret's cell only.
         t.answers.colour = QColor(200, 230, 255);
     },
     [](EditingTest &t) {
         EXPECT_EQ(cellFormat(t, 1, 1).background().color(), QColor(200, 230, 255));
         // 0,0 keeps no background brush at all.
         EXPECT_EQ(cellFormat(t, 0, 0).background().style(), Qt::NoBrush);
     }},
    {"no_borders", "rvActionTableCellNoBorders1", tableAtEnd,
     [](EditingTest &t) {
         const QTextTableCellFormat cell = cellFormat(t, 1, 1);
         EXPECT_EQ(cell.leftBorder(), 0);
         EXPECT_EQ(cell.rightBorder(), 0);
         // Zero widths on the sides, and no border style.
         EXPECT_EQ(cell.topBorderStyle(), QTextFrameFormat::BorderStyle_None);
     }},
    {"left_border_off", "rvActionTableCellLeftBorder1", tableAtEnd,
     [](EditingTest &t) {
         EXPECT_EQ(cellFormat(t, 1, 1).leftBorder(), 0);
         // The left width becomes 0, and no right border property is written on the cell.
         EXPECT_FALSE(cellFormat(t, 1, 1).hasProperty(QTextFormat::TableCellRightBorder));
     }},
    {"all_borders_back", "rvActionTableCellAllBorders1",
     [](EditingTest &t) {
         tableAtEnd(t);
         // All borders are removed first, so the command has to restore them as 1-wide solid
         // lines.
         t.act("rvActionTableCellNoBorders1")->trigger();
     },
     [](EditingTest &t) {
         const QTextTableCellFormat cell = cellFormat(t, 1, 1);
         EXPECT_EQ(cell.leftBorder(), 1);
         EXPECT_EQ(cell.bottomBorder(), 1);
         EXPECT_EQ(cell.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
     }},
    {"table_properties", "rvActionTableProperties1",
     [](EditingTest &t) {
         tableAtEnd(t);
         QTextTableFormat answer;
         answer.setWidth(QTextLength(QTextLength::PercentageLength, 60));
         answer.setAlignment(Qt::AlignHCenter);
         answer.setCellPadding(9);
         // The answer sets only width, alignment and padding.
         t.answers.table = answer;
     },
     [](EditingTest &t) {
         const QTextTableFormat format = t.firstTable()->format();
         EXPECT_EQ(format.width(), QTextLength(QTextLength::PercentageLength, 60));
         EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
         EXPECT_EQ(format.cellPadding(), 9);
         EXPECT_TRUE(format.borderCollapse()); // what the dialog does not show stays
         // The column count stays at the table's 3.
         EXPECT_EQ(format.columns(), 3);
     }},

    // History and clipboard
    {"undo", "rvActionUndo1",
     [](EditingTest &t) {
         selectBeta(t);
         // Bold is applied in prepare, and the change counter is reset after that, so the counted
         // notice comes from the undo itself.
         t.act("rvActionFontBold1")->trigger();
     },
     [](EditingTest &t) { EXPECT_NE(t.formatAt(kBeta).fontWeight(), QFont::Bold); }},
    {"redo", "rvActionRedo1",
     [](EditingTest &t) {
         selectBeta(t);
         t.act("rvActionFontBold1")->trigger();
         // Bold is applied and undone in prepare, so redo brings it back.
         t.act("rvActionUndo1")->trigger();
     },
     [](EditingTest &t) { EXPECT_EQ(t.formatAt(kBeta).fontWeight(), QFont::Bold); }},
    {"cut", "rvActionCut1", selectBeta,
     [](EditingTest &t) {
         // The spaces on both sides of beta remain, leaving two in a row.
         EXPECT_EQ(t.editor.toPlainText(), QStringLiteral("Alpha  gamma\nSecond line\nThird line"));
         // The clipboard's plain text is the cut word.
         EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
     }},
    {"copy", "rvActionCopy1", selectBeta,
     [](EditingTest &t) {
         // Copying changes nothing in the document, which is why this case passes false.
         EXPECT_EQ(t.editor.toPlainText(), kText);
         EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
     },
     false},
    {"paste_keeps_formats", "rvActionPaste1",
     copyBoldBetaToThirdLine,
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.document()->findBlock(kThird).text(), QStringLiteral("betaThird line"));
         // The pasted word keeps its bold at 29.
         EXPECT_EQ(t.formatAt(kThird).fontWeight(), QFont::Bold);
     }},
    {"paste_as_text_drops_formats", "rvActionPasteSpecial1",
     copyBoldBetaToThirdLine,
     [](EditingTest &t) {
         EXPECT_EQ(t.editor.document()->findBlock(kThird).text(), QStringLiteral("betaThird line"));
         // The same text arrives, but without the bold.
         EXPECT_NE(t.formatAt(kThird).fontWeight(), QFont::Bold);
     }},
    {"paste_bitmap_as_png_picture", "rvActionPaste1",
     [](EditingTest &t) {
         QImage image(5, 4, QImage::Format_RGB32);
         image.fill(Qt::blue);
         // Only a 5 by 4 bitmap is on the clipboard, with no text or HTML.
         QGuiApplication::clipboard()->setImage(image);
         t.placeCaret(0);
     },
     [](EditingTest &t) {
         const QTextCharFormat format = t.formatAt(0);
         ASSERT_TRUE(format.isImageFormat());
         // The stored bytes are looked up by the image format's name. They must be PNG and decode
         // back to 5 by 4.
         const PictureBody body = pictureBody(*t.editor.document(), format.toImageFormat().name());
         EXPECT_EQ(body.format, QByteArray("png"));
         QImage decoded;
         EXPECT_TRUE(decoded.loadFromData(body.bytes, "PNG"));
         EXPECT_EQ(decoded.size(), QSize(5, 4));
     }},
    // HTML from another program, pasted into a new, empty list item after "Third line".
    {"paste_html_heading_into_a_list_item_stays_a_heading", "rvActionPaste1",
     [](EditingTest &t) {
         putHtmlOnClipboard(QStringLiteral("<h2>HTML heading</h2><p>after it</p>"));
         placeInNewListItem(t);
     },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         // Six blocks: the three lines, "Item", the heading and "after it". The heading takes the
         // empty item's place and leaves the list, and so does the paragraph after it.
         ASSERT_EQ(all.size(), 6);
         EXPECT_EQ(all[3].text(), QStringLiteral("Item"));
         EXPECT_NE(all[3].textList(), nullptr);
         EXPECT_EQ(all[4].text(), QStringLiteral("HTML heading"));
         EXPECT_EQ(all[4].blockFormat().headingLevel(), 2);
         EXPECT_EQ(all[4].textList(), nullptr);
         EXPECT_EQ(all[5].textList(), nullptr);
     }},
    {"paste_html_lone_heading_into_a_list_item_becomes_a_heading", "rvActionPaste1",
     [](EditingTest &t) {
         putHtmlOnClipboard(QStringLiteral("<h2>HTML heading</h2>"));
         placeInNewListItem(t);
     },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         // The lone heading also takes the empty item's place and leaves the list, giving five
         // blocks.
         ASSERT_EQ(all.size(), 5);
         EXPECT_NE(all[3].textList(), nullptr);
         EXPECT_EQ(all[4].text(), QStringLiteral("HTML heading"));
         EXPECT_EQ(all[4].blockFormat().headingLevel(), 2);
         EXPECT_EQ(all[4].textList(), nullptr);
     }},
    {"paste_html_words_into_a_list_item_become_its_text", "rvActionPaste1",
     [](EditingTest &t) {
         putHtmlOnClipboard(QStringLiteral("<span>a few <b>words</b></span>"));
         placeInNewListItem(t);
     },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         ASSERT_EQ(all.size(), 5);
         // Inline words become the empty item's text and stay in the same list as "Item".
         EXPECT_EQ(all[4].text(), QStringLiteral("a few words"));
         EXPECT_EQ(all[4].textList(), all[3].textList());
     }},
    {"paste_html_nested_lists_number_by_level", "rvActionPaste1",
     [](EditingTest &t) {
         // Three lists in one paste: numbered four levels deep, bulleted three deep and
         // upper-alpha two deep.
         putHtmlOnClipboard(QStringLiteral("<ol><li>n1<ol><li>n2<ol><li>n3<ol><li>n4</li></ol></li></ol></li></ol></li></ol>"
                                           "<ul><li>b1<ul><li>b2<ul><li>b3</li></ul></li></ul></li></ul>"
                                           "<ol type=\"A\"><li>A1<ol type=\"A\"><li>A2</li></ol></li></ol>"));
         t.placeCaret(t.editor.document()->characterCount() - 1);
         t.editor.textCursor().insertBlock();
     },
     [](EditingTest &t) {
         // Numbered levels run decimal, lower alpha, lower roman, then decimal again at level
         // four. Bullets run disc, circle, square. An explicit type A keeps upper alpha at every
         // level.
         const std::map<QString, QTextListFormat::Style> expected = {
             {"n1", QTextListFormat::ListDecimal}, {"n2", QTextListFormat::ListLowerAlpha},
             {"n3", QTextListFormat::ListLowerRoman}, {"n4", QTextListFormat::ListDecimal},
             {"b1", QTextListFormat::ListDisc},    {"b2", QTextListFormat::ListCircle},
             {"b3", QTextListFormat::ListSquare},  {"A1", QTextListFormat::ListUpperAlpha},
             {"A2", QTextListFormat::ListUpperAlpha}};
         for (const QTextBlock &block : blocks(t)) {
             // Blocks whose text is not a key, such as the original three lines, are skipped. The
             // streamed text names the failing item.
             if (const auto it = expected.find(block.text()); it != expected.end()) {
                 ASSERT_NE(block.textList(), nullptr) << block.text().toStdString();
                 EXPECT_EQ(block.textList()->format().style(), it->second) << block.text().toStdString();
             }
         }
     }},
    {"indented_list_item_numbers_as_its_level", "rvActionIndentInc1",
     [](EditingTest &t) {
         t.select(kSecond, kThird + 1);
         t.act("rvActionParaNumbering1")->trigger();
         // The second and third paragraphs form one numbered list, and the caret is placed in its
         // second item.
         t.placeCaret(kThird);
     },
     [](EditingTest &t) {
         const QList<QTextBlock> all = blocks(t);
         EXPECT_EQ(all[1].textList()->format().style(), QTextListFormat::ListDecimal);
         // The indented item moves to a nested list, which numbers in lower alpha, so its first
         // item reads "a.".
         EXPECT_EQ(all[2].textList()->format().style(), QTextListFormat::ListLowerAlpha);
         EXPECT_EQ(all[2].textList()->itemText(all[2]), QStringLiteral("a."));
     }},
};

// Combines the editing fixture with googletest's parameter access, so each CommandCase runs as its
// own named test.
class CommandTable : public EditingTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTable, LeavesTheDocumentAsExpected)
{
    const CommandCase &c = GetParam();
    setText(kText);
    c.prepare(*this);
    // Notices caused by setText and prepare are discarded here, so the checks below count only the
    // command under test.
    changes = 0;
    run(QString::fromLatin1(c.action));
    c.check(*this);
    // A changing command must notify at least once, and a non-changing one must not notify at all.
    if (c.changesDocument)
        EXPECT_GT(changes, 0) << "no change notice";
    else
        EXPECT_EQ(changes, 0) << "a change notice without a change";
    // Any message box left over fails the case and prints its text. The refusal cases clear theirs
    // inside check for this reason.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
}

// Cases whose checks look at the caret, the selection or the clipboard, which a document does
// not carry.
const std::set<std::string> kCaretChecks = {
    "bold_word_under_caret", "select_all",   "find_selects_next", "find_wraps_round", "replace_next",
    "table",                 "symbol_in_chosen_font", "horizontal_line_in_its_own_paragraph", "file_link",
    "select_row",            "select_column", "select_table",      "select_cell",
    "merge_selects_only_the_merged_cell"};

// Keeps every case whose label is not in kCaretChecks. The others are replayed through save and
// load.
std::vector<CommandCase> documentCases()
{
    std::vector<CommandCase> cases;
    for (const CommandCase &c : kCases) {
        if (!kCaretChecks.count(c.label))
            cases.push_back(c);
    }
    return cases;
}

// A separate fixture name, so the second instantiation gets its own suite with the filtered cases.
class StreamedCommand : public CommandTable {};

TEST_P(StreamedCommand, SurvivesTheContentStream)
{
    const CommandCase &c = GetParam();
    setText(kText);
    c.prepare(*this);
    // Change notices are not checked here; only the resulting content matters.
    run(QString::fromLatin1(c.action));

    // The saved bytes serve twice: to build the new document, and as the reference for the second
    // save.
    const QByteArray saved = SaveRVFToStream(*editor.document());
    // Parenting the document to the editor ties its lifetime to the editor.
    auto *loaded = new QTextDocument(&editor);
    ASSERT_TRUE(LoadRVFFromStream(*loaded, saved));
    // From here on the checks read the loaded document through the editor, exactly as in the
    // command suite.
    editor.setDocument(loaded);
    c.check(*this);
    // Saving the loaded document again must give the same bytes, so a load neither drops nor adds
    // anything the stream carries.
    EXPECT_EQ(SaveRVFToStream(*loaded), saved) << "a second save differs";
}

// Labels become test names, so each must be unique and hold only letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<CommandCase> &info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Editing, CommandTable, ::testing::ValuesIn(kCases), caseName);
// Same prefix as the command suite, but only the cases whose checks a document can carry.
INSTANTIATE_TEST_SUITE_P(Editing, StreamedCommand, ::testing::ValuesIn(documentCases()), caseName);

} // namespace
