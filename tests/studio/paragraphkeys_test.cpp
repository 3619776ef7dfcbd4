// Paragraphs as the author types them into the studio's page: a page break stays with the
// paragraph it was put before, a numbered list goes on counting after an indented item, and
// Shift+Tab outdents a list item or else changes nothing, the keyboard staying in the page.

#include "studiotesting.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "platform/writers/rtfwriter.h"
#include "platform/writers/textwriter.h"
#include "tests/support/printtext.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <functional>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// Fixture for typing into the studio's page: SetUp starts the studio and puts the keyboard in the
// page editor, key() sends one key click straight to that editor, command() triggers one of the
// main window's actions by its name, and stored() reads back what the open book holds for the
// current section.
class ParagraphKeysTest : public StudioTest {
public:
    using StudioTest::type;

    void SetUp() override
    {
        start();
        // The window is made active before the editor takes focus, so the editor becomes the
        // application's focus widget, which the Shift+Tab test reads back through
        // QApplication::focusWidget.
        QApplication::setActiveWindow(frm.get());
        frm->pageEditor().setFocus();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&frm->pageEditor(), key, modifiers);
    }
    void command(const char *name) { frm->action(QString::fromLatin1(name))->trigger(); }

    // The stored chapter, read back: what save, preview and every export read.
    QTextDocument *stored()
    {
        // Each call parses the current section's stored bytes into the same member document, so
        // the pointer from an earlier call shows the latest reading too.
        LoadRVFFromStream(m_stored, frm->openBook().content(frm->openBook().curRazdel()));
        return &m_stored;
    }

private:
    // Owned by the fixture and alive for the whole test, so stored() can return a pointer to it.
    QTextDocument m_stored;
};

// Each paragraph's text, with "|" before it when it starts a page and after it when it ends one.
QStringList pageBreaks(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Only the two flags are read; a paragraph with both shows as "|text|", and an empty
        // paragraph that starts a page shows as a lone "|".
        const QTextFormat::PageBreakFlags flags = block.blockFormat().pageBreakPolicy();
        paragraphs << QString(flags.testFlag(QTextFormat::PageBreak_AlwaysBefore) ? QStringLiteral("|") : QString())
                          + block.text()
                          + (flags.testFlag(QTextFormat::PageBreak_AlwaysAfter) ? QStringLiteral("|") : QString());
    }
    return paragraphs;
}

// One typing scenario: name labels the generated test and its printout, typing drives the fixture,
// and paragraphs is what pageBreaks must give afterwards.
struct BreakCase {
    const char *name;
    std::function<void(ParagraphKeysTest &)> typing;
    QStringList paragraphs;
    // Makes gtest print the case by its name rather than as raw bytes.
    friend void PrintTo(const BreakCase &c, std::ostream *os) { *os << c.name; }
};

class PageBreakTyping : public ParagraphKeysTest, public testing::WithParamInterface<BreakCase> {};

// "one", a page break, "two", Enter, "three", Enter, "four".
void fourLinesAfterABreak(ParagraphKeysTest &t, const std::function<void()> &pageBreak)
{
    // Both Return and keypad Enter split a paragraph here, so neither key may carry the break from
    // "two" on to "three" or "four".
    t.type(QStringLiteral("one"));
    pageBreak();
    t.type(QStringLiteral("two"));
    t.key(Qt::Key_Return);
    t.type(QStringLiteral("three"));
    t.key(Qt::Key_Enter, Qt::KeypadModifier);
    t.type(QStringLiteral("four"));
}

TEST_P(PageBreakTyping, OnlyTheParagraphAfterTheBreakStartsAPage)
{
    GetParam().typing(*this);
    // Checked in the editor and in the stored chapter, so the break must both show and be saved as
    // typed.
    EXPECT_EQ(pageBreaks(*frm->pageEditor().document()), GetParam().paragraphs);
    EXPECT_EQ(pageBreaks(*stored()), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    Studio, PageBreakTyping,
    testing::Values(
        BreakCase{"theCommand",
                  [](ParagraphKeysTest &t) {
                      fourLinesAfterABreak(t, [&t] { t.command("rvActionInsertPageBreak1"); });
                  },
                  {"one", "|two", "three", "four"}},
        BreakCase{"ctrlEnter",
                  [](ParagraphKeysTest &t) {
                      fourLinesAfterABreak(t, [&t] { t.key(Qt::Key_Return, Qt::ControlModifier); });
                  },
                  {"one", "|two", "three", "four"}},
        BreakCase{"enterRightAfterTheBreak",
                  [](ParagraphKeysTest &t) {
                      t.type(QStringLiteral("one"));
                      t.command("rvActionInsertPageBreak1");
                      // Enter straight after the break leaves an empty paragraph that starts the
                      // page; "two" goes on the same page without a break of its own.
                      t.key(Qt::Key_Return);
                      t.type(QStringLiteral("two"));
                  },
                  {"one", "|", "two"}},
        BreakCase{"enterAtTheStartOfTheFirstParagraphOfAPage",
                  [](ParagraphKeysTest &t) {
                      t.type(QStringLiteral("one"));
                      t.command("rvActionInsertPageBreak1");
                      t.type(QStringLiteral("two"));
                      t.key(Qt::Key_Home);
                      // Home then Return at the start of "two" pushes "two" down and leaves the
                      // break on the new empty first paragraph, so the result matches the case
                      // above.
                      t.key(Qt::Key_Return);
                  },
                  {"one", "|", "two"}},
        BreakCase{"enterInTheMiddle",
                  [](ParagraphKeysTest &t) {
                      t.type(QStringLiteral("one"));
                      t.command("rvActionInsertPageBreak1");
                      t.type(QStringLiteral("twothree"));
                      // Five Left presses from the end of "twothree" put the caret just before
                      // "three", so Return splits it and only "two" keeps the break.
                      for (int k = 0; k < 5; ++k)
                          t.key(Qt::Key_Left);
                      t.key(Qt::Key_Return);
                  },
                  {"one", "|two", "three"}},
        BreakCase{"breakAfterAParagraph",
                  [](ParagraphKeysTest &t) {
                      t.type(QStringLiteral("one"));
                      // A break after a paragraph stays on "one" ("one|") and is not copied to the
                      // paragraphs Enter makes from it.
                      t.command("rvActionPageBreakAfter1");
                      t.key(Qt::Key_Return);
                      t.type(QStringLiteral("two"));
                      t.key(Qt::Key_Return);
                      t.type(QStringLiteral("three"));
                  },
                  {"one|", "two", "three"}},
        BreakCase{"undoTakesBackTheEnterOnly",
                  [](ParagraphKeysTest &t) {
                      t.type(QStringLiteral("one"));
                      t.command("rvActionInsertPageBreak1");
                      t.type(QStringLiteral("two"));
                      t.key(Qt::Key_Return);
                      // Ctrl+Z takes back only the last Enter; the break and "two" stay.
                      t.key(Qt::Key_Z, Qt::ControlModifier);
                  },
                  {"one", "|two"}}),
    [](const testing::TestParamInfo<BreakCase> &info) { return std::string(info.param.name); });

TEST_F(ParagraphKeysTest, TheBreaksAChapterWasStoredWithStayWhenItIsEdited)
{
    QTextDocument everyParagraph;
    everyParagraph.setPlainText(QStringLiteral("one\ntwo\nthree"));
    QTextBlockFormat startsAPage;
    startsAPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor all(&everyParagraph);
    all.select(QTextCursor::Document);
    // The selection covers the whole document, so the merge sets the break policy on each of the
    // three paragraphs.
    all.mergeBlockFormat(startsAPage);
    frm->pageEditor().loadContent(SaveRVFToStream(everyParagraph));
    frm->pageEditor().moveCursor(QTextCursor::End);
    // Typing into the last paragraph only; the stored chapter must still have all three breaks,
    // not only the edited one.
    type(QStringLiteral("!"));
    EXPECT_EQ(pageBreaks(*stored()), QStringList({"|one", "|two", "|three!"}));
}

// The marker of each paragraph in the editor ("" for none).
QStringList markers(const QTextDocument &doc)
{
    QStringList found;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        found << (block.textList() ? block.textList()->itemText(block) : QString());
    return found;
}

// The parameter picks how the item is outdented: true uses Shift+Tab, false the outdent command.
class ListTyping : public ParagraphKeysTest, public testing::WithParamInterface<bool> {};

// Numbering, "one" Enter "two" Enter, indent, "sub" Enter, outdent (the command, or Shift+Tab), "three".
TEST_P(ListTyping, OutdentGoesOnCountingInTheListTheItemCameFrom)
{
    command("rvActionParaNumbering1");
    type(QStringLiteral("one"));
    key(Qt::Key_Return);
    type(QStringLiteral("two"));
    key(Qt::Key_Return);
    command("rvActionIndentInc1");
    type(QStringLiteral("sub"));
    key(Qt::Key_Return);
    if (GetParam())
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    else
        command("rvActionIndentDec1");
    type(QStringLiteral("three"));

    // After the outdent "three" is marked "3.", so it went on counting in the outer list rather
    // than starting a new one at "1.".
    const QStringList numbered = {"1.", "2.", "a.", "3."};
    EXPECT_EQ(markers(*frm->pageEditor().document()), numbered);
    EXPECT_EQ(markers(*stored()), numbered);

    // The plain text export writes lines ending in CR LF with the marker and a space before each
    // item; empty parts are skipped.
    const QString text = QString::fromLatin1(TextWriter(0).bytes(*stored()));
    EXPECT_EQ(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              QStringList({"1. one", "2. two", "a. sub", "3. three"}));

    const QString rtf = QString::fromLatin1(RtfWriter(frm->pageEditor().pageProperties(), QFont()).bytes(*stored()));
    QStringList rtfMarkers;
    // Each match captures a marker written just before an RTF \tab, for example "3." in "3.\tab",
    // in document order.
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("([0-9a-z]+\\.)\\\\tab")).globalMatch(rtf))
        rtfMarkers << m.captured(1);
    EXPECT_EQ(rtfMarkers, numbered);
}

INSTANTIATE_TEST_SUITE_P(Studio, ListTyping, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "shiftTab" : "theCommand");
                         });

TEST_F(ParagraphKeysTest, ShiftTabOutsideAListKeepsTheTextAndTheKeyboard)
{
    type(QStringLiteral("some"));
    const QTextBlockFormat before = frm->pageEditor().textCursor().blockFormat();
    // Outside a list, Shift+Tab must leave the focus in the editor, add no text and keep the
    // paragraph's format, which the checks below test in turn.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &frm->pageEditor());
    type(QStringLiteral(" text"));
    EXPECT_EQ(shownText(), QStringLiteral("some text"));
    EXPECT_EQ(frm->pageEditor().textCursor().blockFormat(), before);
}

} // namespace
