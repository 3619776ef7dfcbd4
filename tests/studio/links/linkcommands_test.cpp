// The link commands: the link dialog makes new links, links selected text or a picture, edits
// the link at the caret and removes it when its target is emptied; the remove command turns the
// links of the selection, or the one at the caret, into plain text; both stand in the ribbon's
// "Связи" group and the link command in the editor's pop-up menu.

#include "linkstesting.h"

#include "platform/content/picture.h"
#include "platform/editing/hyperlinkedit.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QMenu>
#include <QTextCursor>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

// Commands are run by their action names. The link dialog is answered from dialogs.hyperlink, and
// what it was offered is read back from dialogs.offered.
class LinkCommandsTest : public LinksTest {
protected:
    void run(const char *action) { frm->action(QString::fromLatin1(action))->trigger(); }
    void select(int from, int to)
    {
        QTextCursor cursor = frm->pageEditor().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        frm->pageEditor().setTextCursor(cursor);
    }
    // Reads the target from the editor's live document at one character position.
    QString target(int position) const { return editing::hyperlinkTarget(*frm->pageEditor().document(), position); }
};

// With nothing selected, the dialog is offered empty text and an empty target. Positions: "see "
// is 0–3, "the site" 4–11, " now" 12–15. Typing after the link must not extend it, so 12 has
// neither an anchor nor an underline.
TEST_F(LinkCommandsTest, NewLinkAtTheCaretThenPlainTyping)
{
    frm->pageEditor().clear();
    typeInto(&frm->pageEditor(), QStringLiteral("see "));
    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("the site"), QStringLiteral("https://example.org/")};
    run("rvActionInsertHyperlink1");
    typeInto(&frm->pageEditor(), QStringLiteral(" now"));

    EXPECT_EQ(dialogs.offered.text, QString());
    EXPECT_EQ(dialogs.offered.target, QString());
    EXPECT_EQ(storedText(), QStringLiteral("see the site now"));
    EXPECT_EQ(target(4), QStringLiteral("https://example.org/"));
    EXPECT_EQ(target(11), QStringLiteral("https://example.org/"));
    EXPECT_TRUE(formatAt(4).fontUnderline());
    EXPECT_FALSE(formatAt(12).isAnchor());
    EXPECT_FALSE(formatAt(12).fontUnderline());
    EXPECT_TRUE(frm->openBook().isModified());
}

// An empty link text makes the target itself the visible text.
TEST_F(LinkCommandsTest, NewLinkWithoutTextShowsItsTarget)
{
    frm->pageEditor().clear();
    dialogs.hyperlink = HyperlinkChoice{QString(), QStringLiteral("https://example.org/")};
    run("rvActionInsertHyperlink1");
    EXPECT_EQ(storedText(), QStringLiteral("https://example.org/"));
    EXPECT_EQ(target(0), QStringLiteral("https://example.org/"));
}

TEST_F(LinkCommandsTest, SelectedTextBecomesALinkKeepingItsFont)
{
    writeParagraph(QStringLiteral("one two three"), QString(), QString());
    // Selects "two" at positions 4–6. The dialog is offered that text, and it stays editable.
    select(4, 7);
    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("two"), QStringLiteral("/docs/two.pdf")};
    run("rvActionInsertHyperlink1");

    EXPECT_EQ(dialogs.offered.text, QStringLiteral("two"));
    EXPECT_TRUE(dialogs.offered.textEditable);
    EXPECT_EQ(storedText(), QStringLiteral("one two three"));
    for (int p = 4; p < 7; ++p) {
        EXPECT_EQ(target(p), QStringLiteral("/docs/two.pdf"));
        EXPECT_EQ(formatAt(p).fontWeight(), QFont::Bold);
    }
    // Neither neighbour, 3 nor 7, gains an anchor, so the link covers exactly the selection.
    EXPECT_FALSE(formatAt(3).isAnchor());
    EXPECT_FALSE(formatAt(7).isAnchor());
}

TEST_F(LinkCommandsTest, CaretOnALinkEditsTheWholeLink)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("the site"), QStringLiteral("https://old.example/"),
                                     QStringLiteral(" after"));
    // The caret at start + 2 is inside "the site". The dialog is offered the whole link, and all 8
    // characters take the new target. The caret is put back where it was.
    placeCaret(start + 2);
    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("the site"), QStringLiteral("https://new.example/")};
    run("rvActionInsertHyperlink1");

    EXPECT_EQ(dialogs.offered.text, QStringLiteral("the site"));
    EXPECT_EQ(dialogs.offered.target, QStringLiteral("https://old.example/"));
    for (int p = start; p < start + 8; ++p)
        EXPECT_EQ(target(p), QStringLiteral("https://new.example/")) << p;
    EXPECT_FALSE(formatAt(start + 8).isAnchor());
    EXPECT_EQ(frm->pageEditor().textCursor().position(), start + 2);
}

TEST_F(LinkCommandsTest, RetypedTextReplacesTheLink)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("old"), QStringLiteral("https://example.org/"));
    // The caret just past the link still counts as on it. "see " plus "new words" is 13
    // characters, so start + 8 = 12 is the last "s", still linked.
    placeCaret(start + 3);  // right after the link
    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("new words"), QStringLiteral("https://example.org/")};
    run("rvActionInsertHyperlink1");
    EXPECT_EQ(storedText(), QStringLiteral("see new words"));
    EXPECT_EQ(target(start), QStringLiteral("https://example.org/"));
    EXPECT_EQ(target(start + 8), QStringLiteral("https://example.org/"));
}

TEST_F(LinkCommandsTest, EmptyTargetRemovesTheLinkAtTheCaret)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("link"), QStringLiteral("https://example.org/"));
    placeCaret(start + 1);
    // A target of two blanks counts as empty, so the link is removed. Every character comes back
    // equal to boldText(), with no anchor remains.
    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("link"), QStringLiteral("  ")};
    run("rvActionInsertHyperlink1");
    for (int p = start; p < start + 4; ++p)
        EXPECT_EQ(formatAt(p), boldText()) << p;
}

TEST_F(LinkCommandsTest, CancelChangesNothing)
{
    const int start = writeParagraph(QStringLiteral("see "), QStringLiteral("link"), QStringLiteral("https://example.org/"));
    // The book is marked unmodified first so that any change would show. No answer is set, so the
    // dialog is taken as cancelled.
    const QByteArray before = frm->pageEditor().saveContent();
    frm->openBook().setModified(false);
    placeCaret(start + 1);
    run("rvActionInsertHyperlink1");
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("hyperlink")});
    EXPECT_EQ(frm->pageEditor().saveContent(), before);
    EXPECT_FALSE(frm->openBook().isModified());
}

TEST_F(LinkCommandsTest, SelectedPictureBecomesAHotPictureWithTheTarget)
{
    frm->pageEditor().clear();
    insertHotPicture(QString());
    QTextCursor cursor = frm->pageEditor().textCursor();
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    frm->pageEditor().setTextCursor(cursor);
    // An ordinary picture first: not hot.
    QTextImageFormat plainPicture = formatAt(0).toImageFormat();
    // The picture is made plain before the command, so it is the command that makes it hot. The
    // dialog's text is not editable, because a picture has no words to retype.
    setHotPicture(plainPicture, false);
    cursor.setCharFormat(plainPicture);

    dialogs.hyperlink = HyperlinkChoice{QStringLiteral("ignored"), QStringLiteral("https://example.org/p")};
    run("rvActionInsertHyperlink1");

    EXPECT_FALSE(dialogs.offered.textEditable);
    ASSERT_TRUE(formatAt(0).isImageFormat());
    EXPECT_TRUE(isHotPicture(formatAt(0).toImageFormat()));
    EXPECT_EQ(target(0), QStringLiteral("https://example.org/p"));
    EXPECT_EQ(storedText().size(), 1);
}

TEST_F(LinkCommandsTest, RemoveLinksOfTheSelectionKeepsFormulaPicturesHot)
{
    const int start = writeParagraph(QStringLiteral("a "), QStringLiteral("link"), QStringLiteral("https://example.org/"),
                                     QStringLiteral(" b "));
    // Layout: "a " is 0–1, the link 2–5, " b " 6–8, and the pictures sit at start + 7 and start +
    // 8. The selection 0..start + 9 covers them all.
    placeCaret(start + 7);
    insertHotPicture(QStringLiteral("https://example.org/picture"));
    insertHotPicture(QString());
    select(0, start + 9);
    run("rvActionRemoveHyperlinks1");

    for (int p = start; p < start + 4; ++p)
        EXPECT_EQ(formatAt(p), boldText()) << p;
    EXPECT_EQ(target(start + 7), QString());
    EXPECT_FALSE(formatAt(start + 7).isAnchor());
    // The picture without a target, like a formula picture, keeps its hot mark after removal.
    EXPECT_TRUE(isHotPicture(formatAt(start + 8).toImageFormat()));
}

TEST_F(LinkCommandsTest, RemoveWithTheCaretOnALinkRemovesThatLinkOnly)
{
    frm->pageEditor().clear();
    QTextCursor cursor(frm->pageEditor().document());
    // "one" is 0–2, the space 3, and "two" 4–6. The caret at 5 is inside "two", so only that link
    // goes and "one" keeps its target.
    cursor.insertText(QStringLiteral("one"), linkFormat(QStringLiteral("https://one.example/")));
    cursor.insertText(QStringLiteral(" "), boldText());
    cursor.insertText(QStringLiteral("two"), linkFormat(QStringLiteral("https://two.example/")));
    placeCaret(5);
    run("rvActionRemoveHyperlinks1");
    EXPECT_EQ(target(0), QStringLiteral("https://one.example/"));
    EXPECT_EQ(formatAt(4), boldText());
    EXPECT_EQ(formatAt(6), boldText());
}

TEST_F(LinkCommandsTest, RemoveWhereThereIsNoLinkLeavesTheChapterUnmodified)
{
    writeParagraph(QStringLiteral("plain words"), QString(), QString());
    frm->openBook().setModified(false);
    // The selection holds no link, so the command must leave the modified flag unset.
    select(0, 5);
    run("rvActionRemoveHyperlinks1");
    EXPECT_FALSE(frm->openBook().isModified());
}

TEST_F(LinkCommandsTest, CommandsStandInTheLinksGroupAndThePopUp)
{
    RibbonGroup *links = frm->ribbon().tab(QStringLiteral("ribAdvanced"))->group(QStringLiteral("ribgLinks"));
    ASSERT_NE(links, nullptr);
    const QList<QToolButton *> buttons = links->findChildren<QToolButton *>();
    // The links group holds a single button. Removing links sits in that button's menu, and the
    // link command also appears in the editor's pop-up menu.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->defaultAction(), frm->action(QStringLiteral("rvActionInsertHyperlink1")));
    ASSERT_NE(buttons[0]->menu(), nullptr);
    EXPECT_TRUE(buttons[0]->menu()->actions().contains(frm->action(QStringLiteral("rvActionRemoveHyperlinks1"))));
    EXPECT_TRUE(frm->editorMenu().actions().contains(frm->action(QStringLiteral("rvActionInsertHyperlink1"))));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionInsertHyperlink1"))->text(), QStringLiteral("&Гиперссылка..."));
    EXPECT_EQ(frm->action(QStringLiteral("rvActionRemoveHyperlinks1"))->text(), QStringLiteral("&Удалить гиперссылки"));
}

} // namespace
