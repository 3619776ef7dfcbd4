// Ending a link as the author types: Tab, Enter or a blank right after a link's last character
// makes that separator and what follows plain text of the link's look without the link; the
// same keys inside a link, with a selection or with another format pending keep the link.

#include "linkstesting.h"

#include "platform/editing/hyperlinkedit.h"
#include "platform/ui/pageeditor.h"

#include <QTest>
#include <QTextCursor>
#include <QTextTable>

using namespace qv;
using namespace qv::test;

namespace {

// A sentinel for TerminationCase::caret that puts the caret after the link's last character,
// whatever the link's length.
constexpr int kAtLinkEnd = -1;

// One row of the table. The paragraph is `before`, the link and `after`; the caret and an optional
// backward selection are set, `key` is pressed, and an "x" is typed after it.
struct TerminationCase {
    const char *name;
    const char *before;
    const char *after;
    int caret;        // offset from the link's first character; kAtLinkEnd: after its last
    int selectBack;   // characters selected backwards from the caret
    Qt::Key key;
    bool linkGoesOn;  // what the key inserts, and the "x" typed next, are still the link
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TerminationCase &c, std::ostream *os) { *os << c.name; }

// linkGoesOn is false only for the separator keys with the caret right after the link and nothing
// selected. A letter, a caret inside the link, a selection, or a blank before a link that starts
// its paragraph all keep the link.
const TerminationCase kCases[] = {
    {"blank_after_the_last_character", "see ", "", kAtLinkEnd, 0, Qt::Key_Space, false},
    {"tab_after_the_last_character", "see ", "", kAtLinkEnd, 0, Qt::Key_Tab, false},
    {"enter_at_the_end_of_the_link", "see ", "", kAtLinkEnd, 0, Qt::Key_Return, false},
    {"keypad_enter_at_the_end", "see ", "", kAtLinkEnd, 0, Qt::Key_Enter, false},
    {"blank_between_the_link_and_text", "see ", " more", kAtLinkEnd, 0, Qt::Key_Space, false},
    {"blank_inside_the_link", "see ", "", 2, 0, Qt::Key_Space, true},
    {"tab_inside_the_link", "see ", " more", 3, 0, Qt::Key_Tab, true},
    {"blank_with_the_last_letter_selected", "see ", "", kAtLinkEnd, 1, Qt::Key_Space, true},
    {"enter_with_a_selection_inside", "see ", "", 3, 2, Qt::Key_Return, true},
    {"letter_after_the_link", "see ", "", kAtLinkEnd, 0, Qt::Key_A, true},
    {"blank_before_a_link_starting_its_paragraph", "", "", 0, 0, Qt::Key_Space, true},
};

class LinkTermination : public LinksTest, public testing::WithParamInterface<TerminationCase> {};

TEST_P(LinkTermination, SeparatorAndTextAfterItAreLinkOrPlainAsExpected)
{
    const TerminationCase &c = GetParam();
    const QString link = QStringLiteral("ссылка");
    const int start = writeParagraph(QString::fromUtf8(c.before), link, QStringLiteral("https://example.org/"),
                                     QString::fromUtf8(c.after));
    // The link "ссылка" has 6 characters. With before "see ", start is 4, so kAtLinkEnd gives
    // caret 10, while caret offset 2 gives 6.
    const int caret = c.caret == kAtLinkEnd ? start + int(link.size()) : start + c.caret;
    placeCaret(caret);
    if (c.selectBack > 0) {
        QTextCursor cursor = frm->pageEditor().textCursor();
        // KeepAnchor moves the position back while the anchor stays at the caret, which selects
        // selectBack characters before it; the key then replaces that selection.
        cursor.setPosition(caret - c.selectBack, QTextCursor::KeepAnchor);
        frm->pageEditor().setTextCursor(cursor);
    }
    pressKey(c.key);
    // The separator is the character just before the caret once the key is in. For Return and
    // Enter it is the paragraph break, which is why only the typed x is checked in those cases.
    const int separator = frm->pageEditor().textCursor().position() - 1;
    typeInto(&frm->pageEditor(), QStringLiteral("x"));
    // The "x" just typed sits one before the caret, directly after the separator.
    const int typed = frm->pageEditor().textCursor().position() - 1;

    // An ended link falls back to boldText(), which is the link format without anchor, colour and
    // underline.
    const QTextCharFormat expected = c.linkGoesOn ? linkFormat(QStringLiteral("https://example.org/")) : boldText();
    EXPECT_EQ(formatAt(typed), expected);
    if (c.key != Qt::Key_Return && c.key != Qt::Key_Enter)  // a paragraph break has no character format
        EXPECT_EQ(formatAt(separator), expected);
}

// The name generator gives each instance its case name, so a failure reads as
// Links/LinkTermination.SeparatorAndTextAfterItAreLinkOrPlainAsExpected/tab_inside_the_link.
INSTANTIATE_TEST_SUITE_P(Links, LinkTermination, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TerminationCase> &info) { return std::string(info.param.name); });

TEST_F(LinksTest, PlainVariantKeepsEveryPropertyButColourUnderlineAndLink)
{
    QTextCharFormat link = linkFormat(QStringLiteral("a.pdf"));
    link.setFontItalic(true);
    link.setFontStrikeOut(true);
    link.setBackground(QColor(Qt::yellow));
    link.setAnchorNames({QStringLiteral("mark")});

    // The plain variant drops the anchor, href, blue foreground and underline but keeps italic,
    // strike-out and background. The anchor names go as well, since `expected` has none and the
    // formats must compare equal.
    const QTextCharFormat plain = TfrmMain::GetNonHypertextStyleNo(link);
    QTextCharFormat expected = boldText();
    expected.setFontItalic(true);
    expected.setFontStrikeOut(true);
    expected.setBackground(QColor(Qt::yellow));
    EXPECT_EQ(plain, expected);
}

TEST_F(LinksTest, AnotherFormatPendingAfterTheLinkKeepsTheLink)
{
    writeParagraph(QStringLiteral("see "), QStringLiteral("link"), QStringLiteral("https://example.org/"));
    QTextCharFormat italic;
    italic.setFontItalic(true);
    // Makes italic the pending format at the caret, so the blank typed next carries the link plus
    // italic instead of ending the link.
    frm->pageEditor().mergeCurrentCharFormat(italic);
    pressKey(Qt::Key_Space);

    const QTextCharFormat blank = formatAt(frm->pageEditor().textCursor().position() - 1);
    EXPECT_TRUE(blank.isAnchor());
    EXPECT_TRUE(blank.fontItalic());
}

TEST_F(LinksTest, LinkInATableCellEndsToo)
{
    frm->pageEditor().clear();
    QTextCursor cursor(frm->pageEditor().document());
    // A one-row, two-column table; the link goes into cell (0, 1).
    QTextTable *table = cursor.insertTable(1, 2);
    QTextCursor cell = table->cellAt(0, 1).firstCursorPosition();
    cell.insertText(QStringLiteral("link"), linkFormat(QStringLiteral("https://example.org/")));
    frm->pageEditor().setTextCursor(cell);
    pressKey(Qt::Key_Space);
    typeInto(&frm->pageEditor(), QStringLiteral("x"));

    EXPECT_EQ(formatAt(frm->pageEditor().textCursor().position() - 1), boldText());
    // The cell's block reads "link x", which shows that the blank and the x went into that cell
    // rather than elsewhere.
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("link x"));
}

TEST_F(LinksTest, EndingTheSameLinkAgainReusesItsPlainFormat)
{
    const int start = writeParagraph(QString(), QStringLiteral("one"), QStringLiteral("https://example.org/"));
    const QTextDocument *doc = frm->pageEditor().document();
    pressKey(Qt::Key_Space);  // the first time, the plain format may be new to the chapter
    // The format count after the first ending; ending an identical second link must not register
    // another format.
    const qsizetype formats = doc->allFormats().size();

    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.insertText(QStringLiteral("two"), linkFormat(QStringLiteral("https://example.org/")));
    frm->pageEditor().setTextCursor(cursor);
    pressKey(Qt::Key_Space);
    typeInto(&frm->pageEditor(), QStringLiteral("x"));

    EXPECT_EQ(doc->allFormats().size(), formats);
    // With an empty `before`, start is 0, so position 3 is the blank that ended "one".
    EXPECT_EQ(formatAt(start + 3), boldText());
    EXPECT_EQ(formatAt(frm->pageEditor().textCursor().position() - 1), boldText());
}

TEST_F(LinksTest, ReadOnlyEditorKeepsTheLinkFormatButTheBookIsMarked)
{
    writeParagraph(QStringLiteral("see "), QStringLiteral("link"), QStringLiteral("https://example.org/"));
    // Read-only: the space inserts nothing and the current format keeps the anchor, yet the
    // modified flag cleared here is set again.
    frm->pageEditor().setReadOnly(true);
    frm->openBook().setModified(false);
    pressKey(Qt::Key_Space);

    EXPECT_TRUE(frm->pageEditor().currentCharFormat().isAnchor());
    EXPECT_TRUE(frm->openBook().isModified());
}

TEST_F(LinksTest, EveryKeyMarksTheBookModifiedEvenWhenNothingChanges)
{
    // Navigation keys are included. The flag is cleared before each press so every key is checked
    // on its own, and `<< key` names the failing one.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab}) {
        frm->openBook().setModified(false);
        pressKey(key);
        EXPECT_TRUE(frm->openBook().isModified()) << key;
    }
}

} // namespace
