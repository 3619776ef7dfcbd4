// The editor's selected text turned into the selected chapter's title, or moved with its
// formatting into a new chapter or subchapter.

#include "treewindow.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "studio/chapters/chaptertree.h"

#include <QAction>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// Adds to the window fixture the two setups that the selection commands need: a text selection in
// the page and a book with mixed formatting.
class SelectionCommandsTest : public TreeWindowTest {
protected:
    // Selects `length` characters of the shown chapter from `from` (to the end for -1).
    void selectText(int from, int length)
    {
        // This works on a copy of the editor's cursor; nothing reaches the page until
        // setTextCursor.
        QTextCursor cursor = frm->pageEditor().textCursor();
        cursor.setPosition(from);
        // A negative length selects to the document's end rather than a fixed count, so the cases
        // need not know the text's length.
        if (length < 0)
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        else
            cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        frm->pageEditor().setTextCursor(cursor);
    }

    // A book whose first chapter A is "Один два три" with "два" bold, then "Четыре" centred;
    // chapter B follows.
    void openFormattedBook()
    {
        // A document built apart from the window; it becomes chapter A's stored content below.
        QTextDocument doc;
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("Один "));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // The bold run covers positions 5 to 8, right after the five characters of "Один ".
        cursor.insertText(QStringLiteral("два"), bold);
        // Passing an empty format keeps " три" plain, so the bold ends exactly after "два".
        cursor.insertText(QStringLiteral(" три"), QTextCharFormat());
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        // The block format applies to the new, second paragraph only; the first stays at the
        // default alignment.
        cursor.insertBlock(centred);
        cursor.insertText(QStringLiteral("Четыре"));
        BookData book = bookOfShape(QStringLiteral("A .A1 B"));
        // Only the first record, A in slot 0, gets this content; A1 and B keep what bookOfShape
        // gave them.
        book.chapters[0].content = SaveRVFToStream(doc);
        // The book is written to a file and passed to the program as its argument, so it is loaded
        // the way an opened book is.
        start({writeBook(QStringLiteral("formatted.qvb"), book)});
    }
};

struct TitleCase {
    const char *name;
    // For example, with "Глава\nпервая" the first paragraph holds positions 0–4, the break is at 5
    // and the second paragraph starts at 6.
    const char *text;  // the shown chapter; \n separates paragraphs, \v is a line break in one
    int from;
    int length;
    const char *title;
    friend void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.name; }
};

class SelectionToTitleTest : public SelectionCommandsTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(SelectionToTitleTest, TheTitleIsTheSelectionAsPlainText)
{
    const TitleCase &c = GetParam();
    BookData book = bookOfShape(QStringLiteral("A B"));
    QTextDocument doc;
    // \v becomes QChar::LineSeparator, which setPlainText keeps inside one paragraph, while \n
    // starts a new paragraph.
    doc.setPlainText(QString::fromUtf8(c.text).replace(QLatin1Char('\v'), QChar::LineSeparator));
    book.chapters[0].content = SaveRVFToStream(doc);
    start({writeBook(QStringLiteral("titles.qvb"), book)});
    // Selecting B in the tree still leaves A shown in the page, so the text comes from A and the
    // title goes to B.
    select(QStringLiteral("B"));  // the title of the selected chapter, not of the shown one
    selectText(c.from, c.length);
    // The page text is recorded so that the test can show the command copies the selection and
    // does not cut it.
    const QString contentBefore = shownText();

    frm->action(QStringLiteral("rvActionToName"))->trigger();

    EXPECT_EQ(node(QStringLiteral("A")).data().toString(), QStringLiteral("A"));
    // In "A B" tree node 1 is B, the selected chapter.
    EXPECT_EQ(treeNodes(frm->chapterTree()).value(1).data().toString(), QString::fromUtf8(c.title));
    EXPECT_EQ(shownText(), contentBefore);
    EXPECT_TRUE(frm->openBook().isModified());
}

// For "theBreakBeforeAParagraphStaysOut", from 5 with length 7 covers the break at 5 and "первая"
// at 6–11; for "theBreakAfter…", from 6 with length 7 covers "первая" and the break at 12; the
// title is "первая" both times.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionToTitleTest,
    testing::Values(TitleCase{"partOfAParagraph", "Глава первая", 6, 6, "первая"},
                    TitleCase{"twoParagraphsGiveALineBreak", "Глава\nпервая", 0, -1, "Глава\nпервая"},
                    TitleCase{"aLineBreakInAParagraphStays", "Глава\vпервая", 0, -1, "Глава\nпервая"},
                    TitleCase{"nothingSelectedGivesAnEmptyTitle", "Глава", 2, 0, ""},
                    TitleCase{"theBreakBeforeAParagraphStaysOut", "Глава\nпервая\nвторая", 5, 7, "первая"},
                    TitleCase{"theBreakAfterAParagraphStaysOut", "Глава\nпервая\nвторая", 6, 7, "первая"}),
    [](const auto &info) { return std::string(info.param.name); });

// The image takes one position in the page but adds no character to the title: "Текст A" plus the
// image plus "!" gives the title "Текст A!".
TEST_F(SelectionCommandsTest, APictureInTheSelectionLeavesNothingInTheTitle)
{
    openShape(QStringLiteral("A"));
    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertImage(QStringLiteral("picture"));
    cursor.insertText(QStringLiteral("!"));
    selectText(0, -1);
    // The handler is called directly instead of through its action.
    frm->rvActionToNameExecute();
    EXPECT_EQ(node(QStringLiteral("Текст A!")), frm->chapterTree().currentIndex());
}

// A list item's text, selected from its start to its end, comes with the item's paragraph break
// at its front: the title is the item's text alone.
TEST_F(SelectionCommandsTest, AWholeListItemGivesAOneLineTitle)
{
    // A numbered list item is appended as a new paragraph after the chapter's text.
    openShape(QStringLiteral("A"));
    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertText(QStringLiteral("Пункт"));
    // The selection runs from the start to the end of the item's own paragraph.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    frm->pageEditor().setTextCursor(cursor);
    frm->rvActionToNameExecute();
    EXPECT_EQ(selectedName(), QStringLiteral("Пункт"));
}

struct NewChapterCase {
    const char *name;  // the command's action
    const char *shape;
    friend void PrintTo(const NewChapterCase &c, std::ostream *os) { *os << c.name; }
};

class SelectionToNewChapterTest : public SelectionCommandsTest,
                                  public testing::WithParamInterface<NewChapterCase> {};

// Each row runs one of the two commands on the same selection; only the place of the new chapter
// differs.
TEST_P(SelectionToNewChapterTest, TheSelectionMovesWithItsFormattingIntoTheNewChapter)
{
    openFormattedBook();
    // Position 5 is where "два" starts, so the selection ends with the whole centred second
    // paragraph.
    selectText(5, -1);  // from "два" to the end
    frm->action(QString::fromUtf8(GetParam().name))->trigger();

    EXPECT_EQ(shape(), QString::fromUtf8(GetParam().shape));
    EXPECT_EQ(selectedName(), QStringLiteral("Новый раздел"));
    // A, A1 and B hold slots 0–2, so the new chapter gets slot 3 and, since the largest id is 2,
    // id 3.
    EXPECT_EQ(frm->openBook().curRazdel(), 3);
    EXPECT_EQ(frm->openBook().chapterId(3), 3);
    EXPECT_EQ(shownText(), QStringLiteral("два три\nЧетыре"));
    EXPECT_EQ(slotText(3), QStringLiteral("два три\nЧетыре"));
    EXPECT_EQ(slotText(0), QStringLiteral("Один "));  // the cut chapter was stored
    EXPECT_NE(titleEditor(), nullptr);
    EXPECT_TRUE(frm->openBook().isModified());

    QTextDocument stored;
    // The stored content is loaded again to check that the formatting went with the text.
    ASSERT_TRUE(LoadRVFFromStream(stored, frm->openBook().content(3)));
    const QTextDocument *doc = &stored;
    QTextCursor at(doc->firstBlock());
    // The format at a position is that of the character before it: position 1 follows "д", inside
    // the bold run, and position 5 follows the "т" of " три".
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(5);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
    // Only the horizontal bits of the alignment are compared.
    EXPECT_EQ(doc->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionToNewChapterTest,
    testing::Values(NewChapterCase{"rvActionToNewRazdel", "A .A1 B Новый раздел"},
                    NewChapterCase{"rvActionToNewPodrazdel", "A .A1 .Новый раздел B"}),
    [](const auto &info) { return std::string(info.param.name); });

// "+" is typed at the caret with nothing selected, so the selection is empty when the command
// runs.
TEST_F(SelectionCommandsTest, WithNothingSelectedTheNewChapterIsEmptyAndTheShownOneUnchanged)
{
    openFormattedBook();
    type(QStringLiteral("+"));
    const QString before = slotText(0);
    frm->rvActionToNewRazdelExecute();

    EXPECT_EQ(shape(), QStringLiteral("A .A1 B Новый раздел"));
    // The new chapter is shown and is empty, because an empty selection gives it no text.
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(slotText(0), before);
    // Chapter A's stored text holds the typed "+" and nothing was cut from it.
    EXPECT_EQ(QStringLiteral("+Один два три\nЧетыре"), before);
}

} // namespace
