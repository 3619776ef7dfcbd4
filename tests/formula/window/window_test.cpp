// The formula window driven as an author drives it: typing, token buttons, size, colour and
// style, the help line, and the two buttons in new and edit mode.

#include "tests/support/inkbox.h"

#include "formula/window/formulaimage.h"
#include "formula/language/formularendering.h"
#include "formula/window/rvcolorcombo.h"
#include "formula/window/tfrmformuls.h"
#include "formula/window/tokenspeedbutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// Each test gets a window of its own; FormulaEditMode is a global the window reads, and it is
// reset before construction so no earlier test's mode carries over.
class FormulaWindow : public testing::Test {
protected:
    FormulaWindow()
    {
        FormulaEditMode = 0;
        frm = std::make_unique<TfrmFormuls>();
    }

    // Shows the window as the studio does, in the given mode.
    void showIn(quint8 mode)
    {
        // The mode is set before open(), which shows the dialog without blocking as exec() would;
        // processEvents lets the show and focus events run before the test looks at the window.
        FormulaEditMode = mode;
        frm->open();
        QApplication::processEvents();
    }

    // keyClicks sends one key press and release per character, so the field sees each character as
    // its own edit and the preview renders after each.
    void type(const QString &text) { QTest::keyClicks(frm->editInsert, text); }

    void clickToken(const QString &token)
    {
        TTokenSpeedButton *b = frm->tokenButton(token);
        // An ASSERT in a helper returns only from the helper; the test goes on, and gtest reports
        // the failure.
        ASSERT_NE(b, nullptr) << token.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The pointer enters and leaves a button as the window system reports it.
    void enter(QWidget *w)
    {
        // QEnterEvent takes the same point three ways: local, in the window and on the screen,
        // here one pixel in from the button's corner. Sending it directly needs no real pointer
        // movement.
        QEnterEvent event(QPointF(1, 1), w->mapTo(w->window(), QPointF(1, 1)), w->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(w, &event);
    }
    void leave(QWidget *w)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }

    QString helpLine() const { return frm->Memo1->toPlainText(); }
    QImage picture() const { return frm->Image->Picture(); }

    std::unique_ptr<TfrmFormuls> frm;
};

// The popup list must be wider than the longest colour name plus its icon, so no name is cut.
TEST_F(FormulaWindow, TheColourListShowsWholeNamesAndTheHelpLineOneLine)
{
    showIn(0);
    TRVColorCombo &colours = *frm->RVColorCombo1;
    colours.showPopup();
    const int longest = colours.view()->fontMetrics().horizontalAdvance(QStringLiteral("Тёмно-красный"));
    EXPECT_GT(colours.view()->width(), longest + colours.iconSize().width());
    colours.hidePopup();

    const QPlainTextEdit &help = *frm->Memo1;  // a second line would start below the viewport
    // The viewport may be no taller than the document margin plus one line spacing; any taller and
    // the top of a second line would show.
    EXPECT_GE(help.document()->documentMargin() + help.fontMetrics().lineSpacing(), help.viewport()->height());
}

// The rows of the widget's picture that hold text ink: pixels much darker than its background.
std::pair<int, int> inkRows(const QImage &picture)
{
    // The background is read from the rightmost pixel at mid height. A row counts as ink when a
    // pixel is more than 60 grey levels darker; with a white ground of 255 that means below 195.
    const int ground = qGray(picture.pixel(picture.width() - 1, picture.height() / 2));
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < ground - 60) {
                if (first < 0)
                    first = y;
                last = y;
                // Only whether a row holds ink matters, so the scan leaves the row at its first
                // dark pixel.
                break;
            }
    // Both stay -1 when no row holds ink, which the caller checks through top.
    return {first, last};
}

// The help line shows the whole of its first line, descenders and final stop included, and
// nothing of a second line.
TEST_F(FormulaWindow, HelpLineShowsItsWholeFirstLine)
{
    showIn(0);
    QPlainTextEdit &memo = *frm->Memo1;
    const QFontMetrics metrics(memo.font());
    for (const char *token : {"Parallel", "/"}) {
        SCOPED_TRACE(token);
        enter(frm->tokenButton(QString::fromLatin1(token)));
        // At most the first 20 characters are measured; tightBoundingRect gives the height their
        // ink needs, which the grabbed ink rows must reach while staying within one line's height.
        const QString firstLine = memo.toPlainText().left(20);
        const QRect tight = metrics.tightBoundingRect(firstLine);
        const QImage shown = memo.viewport()->grab().toImage();
        const auto [top, bottom] = inkRows(shown);
        ASSERT_GE(top, 0) << "no text shows";
        EXPECT_LT(bottom, shown.height()) << "ink reaches the viewport's last row";
        EXPECT_GE(bottom - top + 1, tight.height()) << "first line cut: ink rows " << top << " to " << bottom
                                                    << " of " << shown.height();
        EXPECT_LE(bottom - top + 1, metrics.height()) << "more than one line shows";
    }
}

TEST_F(FormulaWindow, ComesUpAsDesigned)
{
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Создание формул"));
    // The designed size; the anchoring test below counts its growth from it.
    EXPECT_EQ(frm->size(), QSize(726, 442));
    EXPECT_EQ(frm->cbFontSize->currentText(), QStringLiteral("10"));
    EXPECT_EQ(frm->cbFontSize->count(), 16);
    EXPECT_EQ(frm->RVColorCombo1->ChosenColor(), clBlack);
    EXPECT_EQ(FormulaColor, clBlack);
    EXPECT_EQ(frm->Image->size(), QSize(105, 105));
    // The picture stays null until a showing renders; construction alone renders nothing.
    EXPECT_TRUE(frm->Image->Picture().isNull()) << "nothing is rendered before the first showing";
    EXPECT_TRUE(helpLine().isEmpty());
    // The help tables hold 80 symbol entries, 3 function entries and 4 bracket entries.
    EXPECT_EQ(frm->help.arrSymb.size(), 80u);
    EXPECT_EQ(frm->help.arrFunct.size(), 3u);
    EXPECT_EQ(frm->help.arrScob.size(), 4u);
    for (const char *token : {"+", "*.", "/", "->", "<=", "==", "()", "||", "Alpha", "omega", "Pow", "Sqrt", "Log",
                              "...", "`", "Plank", "PLambda"})
        EXPECT_NE(frm->tokenButton(QString::fromUtf8(token)), nullptr) << token;
    EXPECT_EQ(frm->tokenButton(QStringLiteral("Alpha"))->text(), QStringLiteral("Α"));
    EXPECT_EQ(frm->tokenButton(QStringLiteral("omega"))->text(), QStringLiteral("ω"));
    EXPECT_FALSE(frm->tokenButton(QStringLiteral("/"))->icon().isNull());
}

TEST_F(FormulaWindow, TypingRendersThePreviewAsTheRenderingFunctionDoes)
{
    showIn(0);
    type(QStringLiteral("x^2+1"));
    // renderFormula with a default look is the reference: the preview must match its bitmap
    // exactly, and the Image control takes that bitmap's size.
    const FormulaRendering expected = renderFormula(QStringLiteral("x^2+1"), {});
    EXPECT_EQ(picture(), expected.bitmap);
    EXPECT_EQ(frm->Image->size(), expected.bitmap.size());
    EXPECT_TRUE(frm->RenderError().isEmpty());
}

// A text that does not parse blanks the preview silently: the picture is the white drawing area,
// the control keeps the size of the last good rendering, and no window comes up.
TEST_F(FormulaWindow, BadTextBlanksThePreviewWithoutAMessage)
{
    showIn(0);
    type(QStringLiteral("a+b"));
    const QSize good = frm->Image->size();
    // The text becomes "a+b*(", which does not parse.
    type(QStringLiteral("*("));
    EXPECT_EQ(picture().size(), QSize(kFormulaAreaWidth, kFormulaAreaHeight));
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_EQ(frm->Image->size(), good);
    EXPECT_FALSE(frm->RenderError().isEmpty());
    // The window is still the active modal widget, so no message box came up above it.
    EXPECT_EQ(QApplication::activeModalWidget(), frm.get());
    // "a+b*(c)" parses again, and the error and the blank picture go with it.
    type(QStringLiteral("c)"));
    EXPECT_TRUE(frm->RenderError().isEmpty()) << "the next change renders afresh";
    EXPECT_FALSE(allWhite(picture()));
}

TEST_F(FormulaWindow, SizeColourAndStyleRenderAgain)
{
    showIn(0);
    type(QStringLiteral("y=x"));
    const QImage at10 = picture();
    // Changing the size text of the combo renders again with the new size.
    frm->cbFontSize->setCurrentText(QStringLiteral("72"));
    FormulaLook look;
    look.fontSizeText = QStringLiteral("72");
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("y=x"), look).bitmap);

    // The first two style buttons together match fsBold | fsItalic in the look the reference is
    // rendered with.
    QTest::mouseClick(frm->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(frm->SpeedButton2, Qt::LeftButton);
    look.style = fsBold | fsItalic;
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("y=x"), look).bitmap);

    frm->RVColorCombo1->SetChosenColor(clRed);
    EXPECT_EQ(FormulaColor, clRed);
    look.color = clRed;
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("y=x"), look).bitmap);

    // A letter is no size, so the preview blanks, as with a text that does not parse.
    frm->cbFontSize->setCurrentText(QStringLiteral("z"));
    EXPECT_TRUE(allWhite(picture())) << "a letter as the size blanks the preview";
    EXPECT_NE(at10, picture());
}

TEST_F(FormulaWindow, SizeFieldTakesTwoCharacters)
{
    showIn(0);
    // Selecting all makes the typed text replace "10"; the field keeps "12" and refuses the third
    // character.
    frm->cbFontSize->lineEdit()->selectAll();
    QTest::keyClicks(frm->cbFontSize->lineEdit(), QStringLiteral("123"));
    EXPECT_EQ(frm->cbFontSize->currentText(), QStringLiteral("12"));
}

TEST_F(FormulaWindow, TokenButtonsEditTheTextAtTheSelection)
{
    showIn(0);
    // An empty field with no selection gets "()" with the caret between the brackets, at 1.
    clickToken(QStringLiteral("()"));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("()"));
    EXPECT_EQ(frm->editInsert->cursorPosition(), 1);
    // Focus can only be checked while the window is active, hence the second alternative.
    EXPECT_TRUE(frm->editInsert->hasFocus() || !frm->isActiveWindow());

    frm->editInsert->setText(QStringLiteral("a x b"));
    frm->editInsert->setSelection(2, 1);
    clickToken(QStringLiteral("<="));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("a <= b"));
    EXPECT_EQ(frm->editInsert->cursorPosition(), 4);
    EXPECT_FALSE(frm->editInsert->hasSelectedText());

    frm->editInsert->setText(QStringLiteral("ab"));
    frm->editInsert->setSelection(1, 1);
    clickToken(QStringLiteral("()"));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("a(b)"));
    EXPECT_EQ(frm->editInsert->cursorPosition(), 3);

    // With the whole text selected, the Sqrt template replaces it; the caret ends behind ")", so
    // "+" and "alpha" append after it.
    frm->editInsert->selectAll();
    clickToken(QStringLiteral("Sqrt"));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("Sqrt(x)"));
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("Sqrt(x)"), {}).bitmap) << "the edit renders";
    clickToken(QStringLiteral("+"));
    clickToken(QStringLiteral("alpha"));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("Sqrt(x)+alpha")) << "the next tokens follow the template";
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("Sqrt(x)+alpha"), {}).bitmap);
}

TEST_F(FormulaWindow, HelpLineFollowsThePointer)
{
    showIn(0);
    // "alpha" and "Alpha" show the same help line.
    enter(frm->tokenButton(QStringLiteral("alpha")));
    EXPECT_EQ(helpLine(), QStringLiteral("Греческая буква альфа"));
    leave(frm->tokenButton(QStringLiteral("alpha")));
    EXPECT_TRUE(helpLine().isEmpty());
    enter(frm->tokenButton(QStringLiteral("Alpha")));
    EXPECT_EQ(helpLine(), QStringLiteral("Греческая буква альфа"));
    enter(frm->tokenButton(QStringLiteral("<>")));
    EXPECT_EQ(helpLine(), QStringLiteral("Знак операции \"не равно\""));
    enter(frm->tokenButton(QStringLiteral("[]")));
    EXPECT_EQ(helpLine(), QStringLiteral("Квадратные скобки. Никогда не убираются построителем."));
    // Entering and leaving a function button neither sets nor clears the help line, so the "[]"
    // text stays through all three.
    for (const char *function : {"Sqrt", "Log", "Pow"}) {
        enter(frm->tokenButton(QString::fromLatin1(function)));
        leave(frm->tokenButton(QString::fromLatin1(function)));
        EXPECT_EQ(helpLine(), QStringLiteral("Квадратные скобки. Никогда не убираются построителем."))
            << function << " leaves the help line as it was";
    }
    leave(frm->tokenButton(QStringLiteral("[]")));
    EXPECT_TRUE(helpLine().isEmpty());
}

// Every insert and wrap button has its help entry.
TEST_F(FormulaWindow, EveryInsertAndWrapButtonHasHelp)
{
    // Exactly one entry per token means each has help and none is listed twice.
    for (const char *token : {"+", "-", "*.", "*+", "//", "/+", "+-", "-+", "/", "!", "->", "<", ">", "<=", ">=", "<<",
                              ">>", "=", "<>", "~", "~~", "=~", "==", "...", "`", ",", "Inf", "Parallel",
                              "Perpendicular", "Nabla", "PLambda", "Plank", "Beta", "psi"})
        EXPECT_EQ(frm->help.symbolHelp(QString::fromUtf8(token)).size(), 1) << token;
    for (const char *pair : {"()", "[]", "{}", "||"})
        EXPECT_EQ(frm->help.bracketHelp(QString::fromUtf8(pair)).size(), 1) << pair;
}

TEST_F(FormulaWindow, AcceptWithARenderedFormula)
{
    showIn(0);
    EXPECT_EQ(frm->Button1->text(), QStringLiteral("Вставить"));
    type(QStringLiteral("x^2"));
    QTest::mouseClick(frm->Button1, Qt::LeftButton);
    // Accepting hides the window and sets the Accepted result; the text and picture stay for the
    // caller to read.
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Accepted);
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("x^2"));
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("x^2"), {}).bitmap);
}

// Whatever control the author pressed last, each showing gives the formula text the keyboard,
// with the caret after the text.
TEST_F(FormulaWindow, EveryShowingPutsTheCaretInTheFormulaText)
{
    // Three showings of one window in a row. The first types "x" into an empty field; each
    // edit-mode showing keeps the text, so the second finds "x" with the caret at 1, and the third
    // finds "xx" with the caret at 2.
    for (const auto &[mode, button] : {std::pair{quint8(0), frm->Button1}, std::pair{quint8(1), frm->Button2},
                                       std::pair{quint8(1), frm->Button1}}) {
        SCOPED_TRACE(mode);
        showIn(mode);
        EXPECT_EQ(frm->focusWidget(), frm->editInsert);
        EXPECT_EQ(frm->editInsert->cursorPosition(), frm->editInsert->text().size());
        EXPECT_FALSE(frm->editInsert->hasSelectedText());
        type(QStringLiteral("x"));
        // The button gets the focus a pressed button would hold, so the next showing must take it
        // back.
        button->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(frm->isVisible());
    }
}

// One refused accept: text and size to try, the message expected from AcceptRefused, and the caret
// afterwards.
struct RefusedCase {
    const char *name;
    const char *text;
    const char *fontSize;
    const char *message;
    int caret;  // where the caret stands afterwards; it was at 1
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.name; }

class AcceptRefusal : public FormulaWindow, public testing::WithParamInterface<RefusedCase> {};

// A blank picture is never handed over as a formula: the window stays open with the text and
// says why it cannot accept. A syntax error puts the caret at the character its message names
// (counted in the folded text, where "<=" is one character); other refusals leave it alone.
TEST_P(AcceptRefusal, KeepsTheWindowOpenAndSaysWhy)
{
    showIn(0);
    // The spy records each AcceptRefused emission with its arguments; the first argument is the
    // message.
    QSignalSpy refused(frm.get(), &TfrmFormuls::AcceptRefused);
    // The size is set before typing, so the letter_as_size case refuses on the size and not on the
    // text.
    frm->cbFontSize->setCurrentText(QString::fromUtf8(GetParam().fontSize));
    type(QString::fromUtf8(GetParam().text));
    // Putting the caret at 1 shows which refusals move it: those that leave it alone expect 1.
    frm->editInsert->setCursorPosition(1);
    QTest::mouseClick(frm->Button1, Qt::LeftButton);
    EXPECT_TRUE(frm->isVisible());
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.front().front().toString(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(frm->editInsert->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(frm->editInsert->cursorPosition(), GetParam().caret);
    EXPECT_FALSE(frm->editInsert->hasSelectedText());
}

// Worked cases: "(a+b" has 4 characters; position 5 lies just past them, and the caret goes to 4,
// the text's end. In "x+-y>=*2", "+-" and ">=" each fold to one character, so "*" is folded
// position 5 but unfolded index 6, where the caret goes. 99999999999 exceeds the 32-bit int
// maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptRefusal,
    testing::Values(RefusedCase{"empty_text", "", "10", "Введите формулу", 0},
                    RefusedCase{"unclosed_bracket", "(a+b", "10", "Ожидается \")\" в позиции 5", 4},
                    RefusedCase{"after_folded_operator", "a<=)+b", "10", "Недопустимый символ в позиции 3", 3},
                    RefusedCase{"after_two_folded_operators", "x+-y>=*2", "10", "Недопустимый символ в позиции 5", 6},
                    RefusedCase{"letter_as_size", "a+b", "q", "'q' is not a valid integer value", 1},
                    RefusedCase{"index_beyond_32_bits", "x99999999999", "10",
                                "'99999999999' is not a valid integer value", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormulaWindow, CancelAndCloseBoxCancel)
{
    showIn(0);
    type(QStringLiteral("x"));
    QTest::mouseClick(frm->Button2, Qt::LeftButton);
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Rejected);

    // Closing by the close box also leaves the Rejected result.
    showIn(0);
    frm->close();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->result(), QDialog::Rejected);
}

TEST_F(FormulaWindow, EnterAndEscCloseNothing)
{
    showIn(0);
    type(QStringLiteral("x+1"));
    // Each key goes to the field and to the dialog itself. A QDialog would reject on Escape and
    // press a default button on Enter; the window must stay open.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(frm->editInsert, key);
        QTest::keyClick(frm.get(), key);
        EXPECT_TRUE(frm->isVisible()) << key;
    }
    // The help line takes no Return: its text stays "a".
    frm->Memo1->setPlainText(QStringLiteral("a"));
    QTest::keyClick(frm->Memo1, Qt::Key_Return);
    EXPECT_EQ(frm->Memo1->toPlainText(), QStringLiteral("a")) << "the help line takes no Return";
}

// Edit mode shows the last text with everything else of the previous showing; new mode empties
// only the text. Size, colour and style survive a cancelled showing.
TEST_F(FormulaWindow, ModesKeepTheStateOfThePreviousShowing)
{
    // The first showing sets text, colour, both style buttons and size, then is cancelled.
    showIn(0);
    type(QStringLiteral("a/b"));
    frm->RVColorCombo1->SetChosenColor(clRed);
    QTest::mouseClick(frm->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(frm->SpeedButton2, Qt::LeftButton);
    frm->cbFontSize->setCurrentText(QStringLiteral("14"));
    QTest::mouseClick(frm->Button2, Qt::LeftButton);

    showIn(1);
    EXPECT_EQ(frm->Button1->text(), QStringLiteral("Изменить"));
    EXPECT_EQ(frm->editInsert->text(), QStringLiteral("a/b"));
    // The look lists size text, colour and style, all kept from the cancelled showing.
    FormulaLook look{QStringLiteral("14"), clRed, fsBold | fsItalic};
    EXPECT_EQ(picture(), renderFormula(QStringLiteral("a/b"), look).bitmap);
    QTest::mouseClick(frm->Button2, Qt::LeftButton);

    // New mode empties the text, but colour, style buttons and size stay as left.
    showIn(0);
    EXPECT_EQ(frm->Button1->text(), QStringLiteral("Вставить"));
    EXPECT_TRUE(frm->editInsert->text().isEmpty());
    EXPECT_EQ(frm->RVColorCombo1->ChosenColor(), clRed);
    EXPECT_TRUE(frm->SpeedButton1->isChecked());
    EXPECT_TRUE(frm->SpeedButton2->isChecked());
    EXPECT_FALSE(frm->SpeedButton3->isChecked());
    EXPECT_EQ(frm->cbFontSize->currentText(), QStringLiteral("14"));
}

TEST_F(FormulaWindow, PreviewAreaGrowsWithTheWindow)
{
    showIn(0);
    const QRect box = frm->ScrollBox1->geometry();
    const QRect accept = frm->Button1->geometry();
    // Growing from 726 by 442 to 900 by 600 adds 174 and 158: the preview box grows by that much,
    // the accept button moves by it, and the help line spans the bottom 25 rows, from 600-25=575.
    frm->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(frm->ScrollBox1->geometry(), box.adjusted(0, 0, 174, 158));
    EXPECT_EQ(frm->Button1->geometry(), accept.translated(174, 158));
    EXPECT_EQ(frm->Memo1->geometry(), QRect(0, 575, 900, 25));
}

} // namespace
