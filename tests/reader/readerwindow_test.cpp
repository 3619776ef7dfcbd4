// The reader window's layout and its view commands: the ribbon's tab, groups and actions, the
// page of book texts, full screen and the Esc key.

#include "testbook.h"
#include "tests/support/markuptext.h"

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"
#include "reader/zoompanel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QClipboard>
#include <QMimeData>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QWheelEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <QHelpEvent>
#include <QLabel>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Each test gets its own temporary directory, and the reader's program file is written into it.
// The directory is a fixture member, so it outlives the windows that a test body makes from that
// file.
class ReaderWindowTest : public testing::Test {
protected:
    // Builds a two-chapter book at levels 0 and 1 with the given settings, writes it as the
    // program file "reader" and returns a window already shown on it. Every call truncates and
    // rewrites that same file, so a loop that calls open gets each window from the bytes written
    // just before it.
    std::unique_ptr<TForm1> open(const BookSettings &settings = {})
    {
        const QString program = writeFile(m_dir.path(), "reader",
                                          compiledProgram(bookFile(numberedChapters({0, 1}), settings)));
        auto w = std::make_unique<TForm1>(program);
        w->show();
        return w;
    }
    // A QTextDocument always has at least one block, so an empty document yields one empty string
    // rather than an empty list.
    static QStringList paragraphs(const QTextDocument &doc)
    {
        QStringList lines;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ReaderWindowTest, TheRibbonHasOneTabOfThreeGroupsWithEveryCommand)
{
    const auto w = open();
    QTabWidget *tabs = w->Ribbon1->tabs();
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Главная");

    // Each group's expected buttons are listed in the order findChildren returns them, each paired
    // with the action it must carry and that action's text. The four arrow actions have empty text
    // but must still have an icon.
    const struct { const char *group; const char *caption; QList<QPair<QAction *, QString>> actions; } groups[] = {
        {"groupView", "Вид", {{w->rvActionFullScreen, "Полный экран"}}},
        {"groupChapter", "Раздел",
         {{w->rvActionPrevItem, "Назад"}, {w->rvActionNextItem, "Вперед"}, {w->rvActionFirst, ""},
          {w->rvActionBack, ""}, {w->rvActionNext, ""}, {w->rvActionLast, ""},
          {w->rvActionCollapseAll, "Свернуть все"}, {w->rvActionExpandAll, "Развернуть все"}}},
        {"groupHelp", "Помощь", {{w->rvActionAboutBook, "О книге"}}},
    };
    RibbonTab *home = w->Ribbon1->tab("tabHome");
    ASSERT_NE(home, nullptr);
    for (const auto &g : groups) {
        RibbonGroup *group = home->group(g.group);
        ASSERT_NE(group, nullptr) << g.group;
        EXPECT_EQ(group->caption(), g.caption);
        const QList<QToolButton *> buttons = group->findChildren<QToolButton *>();
        // The counts are compared before indexing, so a missing or extra button fails here instead
        // of reading past either list.
        ASSERT_EQ(buttons.size(), g.actions.size()) << g.group;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->defaultAction(), g.actions[i].first);
            EXPECT_EQ(g.actions[i].first->text(), g.actions[i].second);
            EXPECT_FALSE(g.actions[i].first->icon().isNull());
        }
    }
    EXPECT_EQ(w->rvActionFullScreen->objectName(), "rvActionFullScreen");
    EXPECT_EQ(w->rvActionAboutBook->objectName(), "rvActionAboutBook");
}

TEST_F(ReaderWindowTest, TheTreeIsLeftOfAReadOnlyPage)
{
    const auto w = open();
    // The page is only required to sit somewhere inside the splitter's second pane, so a container
    // around it passes.
    EXPECT_EQ(w->Splitter1->widget(0), w->tvContent);
    EXPECT_TRUE(w->Splitter1->widget(1)->isAncestorOf(w->rveText));
    EXPECT_EQ(w->tvContent->indentation(), 19);
    EXPECT_TRUE(w->rveText->isReadOnly());
    // Typing into the page must leave the first chapter's text as it is, which checks the effect
    // and not just the read-only flag.
    QTest::keyClicks(w->rveText, "typed");
    EXPECT_EQ(w->rveText->toPlainText(), "Текст главы 0");
}

TEST_F(ReaderWindowTest, ACopyCarriesTextHtmlAndTheContentStream)
{
    const auto w = open();
    w->rveText->selectAll();
    w->rveText->copy();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), "Текст главы 0");
    EXPECT_TRUE(mime->hasHtml());
    QTextDocument pasted;
    // The copy is checked three ways: as plain text, as an HTML form, and as the content stream
    // under kContentMimeType, which must load back into the same text.
    ASSERT_TRUE(LoadRVFFromStream(pasted, mime->data(kContentMimeType)));
    EXPECT_EQ(pasted.toPlainText(), "Текст главы 0");
}

TEST_F(ReaderWindowTest, TheZoomPanelAndCtrlWheelSetTheZoomTogether)
{
    const auto w = open();
    EXPECT_EQ(w->zoomPanel->percentText(), "100%");
    w->zoomPanel->slider()->setValue(150);
    EXPECT_EQ(w->rveText->zoomPercent(), 150.0f);
    EXPECT_EQ(w->zoomPanel->percentText(), "150%");

    // An angle delta of 120 is one wheel notch. With Ctrl held it must raise the zoom from 150 to
    // 160, and the slider and label must follow. The event goes to the viewport, where a scroll
    // area receives wheel events.
    QWheelEvent wheel(QPointF(10, 10), w->rveText->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->rveText->viewport(), &wheel);
    EXPECT_EQ(w->rveText->zoomPercent(), 160.0f);
    EXPECT_EQ(w->zoomPanel->slider()->value(), 160);
    EXPECT_EQ(w->zoomPanel->percentText(), "160%");
}

TEST_F(ReaderWindowTest, ZoomScalesTheSizesAChapterSetsAndTheDefaultOne)
{
    QTextDocument sized;
    QTextCharFormat tenPoints;
    tenPoints.setFontPointSize(10);
    QTextCursor(&sized).insertText("десять пунктов", tenPoints);
    // The book is built from BookData directly because chapter 1 needs a stored document with an
    // explicit 10-point run, not a one-paragraph text.
    const QByteArray book = [&] {
        BookData data;
        data.chapters = {{0, 0, "Глава 0", chapterContent("по умолчанию")}, {0, 1, "Глава 1", SaveRVFToStream(sized)}};
        return encodeBook(data);
    }();
    TForm1 w(writeFile(m_dir.path(), "reader", compiledProgram(book)));
    const qreal defaultPoints = w.rveText->document()->defaultFont().pointSizeF();
    // Reads the point size of the first fragment of the first block, which is the 10-point run
    // while chapter 1 is shown.
    auto firstFragmentPoints = [&] {
        return w.rveText->document()->begin().begin().fragment().charFormat().fontPointSize();
    };

    // At 200% the default font doubles and the 10-point run shows as 20. At 50% the run shows as 5
    // and the default font halves. Leaving chapter 1 and coming back still gives 5, so a reloaded
    // chapter is scaled from its stored size, not compounded.
    w.rveText->setZoomPercent(200);
    EXPECT_DOUBLE_EQ(w.rveText->document()->defaultFont().pointSizeF(), 2 * defaultPoints);
    w.rvActionNext->trigger();
    EXPECT_EQ(w.rveText->toPlainText(), "десять пунктов");
    EXPECT_DOUBLE_EQ(firstFragmentPoints(), 20);
    w.rveText->setZoomPercent(50);
    EXPECT_DOUBLE_EQ(firstFragmentPoints(), 5);
    EXPECT_DOUBLE_EQ(w.rveText->document()->defaultFont().pointSizeF(), defaultPoints / 2);
    w.rvActionFirst->trigger();
    w.rvActionNext->trigger();
    EXPECT_DOUBLE_EQ(firstFragmentPoints(), 5);
}

TEST_F(ReaderWindowTest, AZoomedPagePaintsItsPicturesAtTheZoomedSize)
{
    // A 40 by 20 pure red picture is enough to find it by colour in a grab of the page.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QTextDocument pictured;
    QTextCursor cursor(&pictured);
    cursor.insertText("Рисунок: ");
    cursor.insertImage(addPicture(pictured, encodePicture(red, "png")));
    BookData data;
    data.chapters = {{0, 0, "Глава 0", SaveRVFToStream(pictured)}, {0, 1, "Глава 1", chapterContent("текст")}};
    TForm1 w(writeFile(m_dir.path(), "reader", compiledProgram(encodeBook(data))));
    w.show();
    // The red pixels the page paints.
    auto paintedRed = [&] {
        // The grab is converted to RGB32 so that pixels compare against qRgb whatever format the
        // grab came in. The box starts empty, and uniting it with each red pixel grows it to their
        // bounding rectangle.
        const QImage shot = w.rveText->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QRect box;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == qRgb(255, 0, 0))
                    box |= QRect(x, y, 1, 1);
        return box.size();
    };
    EXPECT_EQ(paintedRed(), QSize(40, 20));
    w.rveText->setZoomPercent(200);
    EXPECT_EQ(paintedRed(), QSize(80, 40));
    // A chapter shown at a zoom comes at that zoom.
    w.rvActionNext->trigger();
    w.rveText->setZoomPercent(50);
    w.rvActionFirst->trigger();
    // Chapter 0 is left at 200%, the zoom is set to 50% on chapter 1, and then chapter 0 is
    // reopened. The picture must come back at 20 by 10, the current zoom, and not at the size it
    // was last painted.
    EXPECT_EQ(paintedRed(), QSize(20, 10));
}

TEST_F(ReaderWindowTest, AChapterTitleOfSeveralLinesShowsWhole)
{
    TForm1 w(writeFile(m_dir.path(), "reader",
                       compiledProgram(bookFile({{0, "Одна строка", "a"}, {0, "Первая строка\nвторая строка", "b"}}))));
    w.show();
    const int oneLine = w.tvContent->visualItemRect(w.tvContent->topLevelItem(0)).height();
    const int twoLines = w.tvContent->visualItemRect(w.tvContent->topLevelItem(1)).height();
    // A two-line row must be at least twice a one-line row, less 4 pixels of slack for spacing
    // that is not doubled.
    EXPECT_GE(twoLines, 2 * oneLine - 4);
}

// The title never sets the window's width: it is cut on the caption row, whole in its tool tip,
// and shown as the text it is.
TEST_F(ReaderWindowTest, ALongTitleIsCutOnTheCaptionRowAndLeavesTheWindowNarrow)
{
    BookSettings s;
    // The repeated markup text is cut to exactly 250 characters, and the assertion confirms the
    // length so the test really uses a title that long.
    s.infTitle = QStringLiteral("<b>Очень</b> длинное название ").repeated(9).left(250);
    ASSERT_EQ(s.infTitle.size(), 250);
    const auto w = open(s);
    EXPECT_EQ(w->Ribbon1->caption(), s.infTitle);
    EXPECT_LT(w->minimumSizeHint().width(), 1000);
    EXPECT_LT(w->minimumSize().width(), 1000);

    const auto *row = w->Ribbon1->findChild<QLabel *>("captionRow");
    ASSERT_NE(row, nullptr);
    // The row shows plain text, so "<b>" appears literally. Its text is a prefix of the title
    // followed by the ellipsis character.
    EXPECT_EQ(row->textFormat(), Qt::PlainText);
    EXPECT_TRUE(row->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(s.infTitle.startsWith(row->text().chopped(1)));
    QTextDocument tip;
    // The tool tip is parsed as HTML. Getting the full title back as plain text, including its
    // "<b>", shows the markup was escaped.
    tip.setHtml(row->toolTip());
    EXPECT_EQ(tip.toPlainText(), s.infTitle);
}

TEST_F(ReaderWindowTest, TheAboutPageListsTheFiveTextsOnFifteenLines)
{
    BookSettings s;
    s.infTitle = "Книга";
    s.infAuthor = "Автор";
    s.infKeyWord = "слова";
    s.infOpis = "строка 1\r\nстрока 2";
    const auto w = open(s);
    w->rvActionAboutBook->trigger();

    // Five label and value pairs, each followed by an empty paragraph, make 15 paragraphs. The
    // topic is unset, so its value is empty. The description's CRLF becomes a line separator
    // inside one paragraph, not a new paragraph.
    const QStringList expected = {
        "Название книги: ", "Книга", "",
        "Автор книги: ", "Автор", "",
        "Тема книги: ", "", "",
        "Ключевые слова: ", "слова", "",
        "Описание книги: ", QString("строка 1") + QChar::LineSeparator + "строка 2", "",
    };
    const QTextDocument &doc = *w->rveText->document();
    EXPECT_EQ(paragraphs(doc), expected);
    EXPECT_EQ(doc.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(doc.begin().next().begin().fragment().charFormat().fontWeight(), QFont::Normal);
    // Showing the about page leaves the selection on chapter 0 and adds no entry to the navigation
    // history.
    EXPECT_EQ(w->selectedIndex(), 0);
    EXPECT_EQ(w->navigation().history(), QList<int>{0});
}

TEST_F(ReaderWindowTest, FullScreenCoversTheScreenAndEscBringsTheWindowBack)
{
    const auto w = open();
    // The geometry is saved here, because the final check after Esc must bring the window back to
    // exactly these bounds.
    const QRect before = w->geometry();
    w->rvActionFullScreen->trigger();
    QApplication::processEvents();  // the window system applies the new state
    EXPECT_TRUE(w->Ribbon1->isHidden());
    EXPECT_EQ(w->geometry(), w->screen()->geometry());
    // Either the page has the focus or no widget has it at all; both are accepted.
    EXPECT_TRUE(w->rveText->hasFocus() || QApplication::focusWidget() == nullptr);

    w->rvActionFullScreen->trigger();  // again: the same bounds, the earlier ones still kept
    QApplication::processEvents();
    EXPECT_EQ(w->geometry(), w->screen()->geometry());

    QTest::keyClick(w->rveText, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(w->Ribbon1->isHidden());
    EXPECT_EQ(w->geometry(), before);
}

TEST_F(ReaderWindowTest, EscInTheTreeShowsTheRibbonOtherKeysDoNot)
{
    const auto w = open();
    w->rvActionFullScreen->trigger();
    // While full screen, an ordinary key in the tree leaves the ribbon hidden. Only Esc in the
    // tree shows the ribbon again and also leaves full screen.
    QTest::keyClick(w->tvContent, Qt::Key_A);
    EXPECT_TRUE(w->Ribbon1->isHidden());
    QTest::keyClick(w->tvContent, Qt::Key_Escape);
    EXPECT_FALSE(w->Ribbon1->isHidden());
    EXPECT_FALSE(w->isFullScreen());
}

// A stranger's book: its title, in the title row and the window title, and the tool tips its
// text carries show markup as text.
TEST_F(ReaderWindowTest, MarkupInTheBookShowsAsText)
{
    for (const MarkupText &markup : markupTexts(m_dir.path())) {
        SCOPED_TRACE(markup.name);
        BookSettings settings;
        settings.infTitle = markup.text;
        const auto w = open(settings);
        // The label holding the ribbon's title text must begin with the sample and show it as
        // text. The native window title must match that same title text.
        const QLabel *label = labelHolding(*w->Ribbon1, w->Ribbon1->titleText());
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(markup.text));
        EXPECT_TRUE(showsAsText(*label));
        EXPECT_EQ(w->windowHandle()->title(), w->Ribbon1->titleText());

        QTextCharFormat run;
        run.setToolTip(markup.text);
        // A cursor at the document's start inserts the run before the chapter's own text, so the
        // run sits at the page's first caret position.
        QTextCursor(w->rveText->document()).insertText(QStringLiteral("подсказка"), run);
        // The point is 4 pixels right of the first caret rectangle's centre, so it falls on the
        // run's first character and the tool tip request finds the run.
        const QPoint point = w->rveText->cursorRect(QTextCursor(w->rveText->document())).center() + QPoint(4, 0);
        QHelpEvent event(QEvent::ToolTip, point, w->rveText->viewport()->mapToGlobal(point));
        QApplication::sendEvent(w->rveText->viewport(), &event);
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        EXPECT_EQ(shown.toPlainText(), markup.text);
        // The tool tip is hidden so that the next sample's check reads a fresh tip.
        QToolTip::hideText();
    }
}
