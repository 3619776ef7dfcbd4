// "Break Pages": the page editor lays a chapter out on pages as print lays it out, so the author
// sees the same page count and each paragraph on the page that print preview shows it on, and
// each sheet with its number and margins where print puts them; the scroll hint names the page
// at the top of the view.

#include "platform/content/contentstream.h"
#include "platform/core/pageframe.h"
#include "platform/ui/pageeditor.h"
#include "studio/wholebook/pagerenderer.h"
#include "tests/support/inkbox.h"
#include "tests/support/keytyping.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Paragraphs, a paragraph that asks for a page break, a table too long for one page, more text.
QByteArray brokenChapter()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    for (int k = 0; k < 12; ++k) {
        cursor.insertText(QStringLiteral("Абзац %1: ").arg(k) + QStringLiteral("текст страницы ").repeated(20 + k));
        cursor.insertBlock();
    }
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(breakBefore);
    cursor.insertText(QStringLiteral("С новой страницы"));
    QTextTableFormat table;
    table.setBorder(1);
    table.setCellPadding(3);
    QTextTable *rows = cursor.insertTable(90, 2, table);
    for (int row = 0; row < rows->rows(); ++row) {
        rows->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("Строка %1").arg(row));
        rows->cellAt(row, 1).firstCursorPosition().insertText(QStringLiteral("ячейка ").repeated(1 + row % 9));
    }
    cursor.movePosition(QTextCursor::End);
    for (int k = 0; k < 5; ++k) {
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("После таблицы %1").arg(k));
    }
    return SaveRVFToStream(doc);
}

class PageBreaksTest : public testing::Test {
protected:
    PageBreaksTest()
    {
        editor.setBaseFont(QFont(QStringLiteral("Arial"), 10));
        editor.resize(1000, 700);
        editor.loadContent(brokenChapter());
        editor.formatContent();
    }

    PageEditor editor;
};

TEST_F(PageBreaksTest, PagesAndTheParagraphsOnThemAreThoseOfPrintPreview)
{
    const PageRenderer print(*editor.document(), editor.pageProperties(), editor.baseFont());
    ASSERT_GE(print.pageCount(), 3);
    EXPECT_EQ(editor.pageCount(), print.pageCount());
    int mismatches = 0;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        const int editorPage = editor.pageOf(block.position());
        EXPECT_EQ(editorPage, print.pageOf(block.position())) << block.text().left(20).toStdString();
        mismatches += editorPage != print.pageOf(block.position());
        if (mismatches > 3)
            break;  // one fault, not a page of them
    }
    const QTextBlock forced = editor.document()->findBlockByNumber(12);
    ASSERT_EQ(forced.text(), QStringLiteral("С новой страницы"));
    EXPECT_EQ(editor.pageOf(forced.position()), editor.pageOf(forced.previous().position()) + 1);
}

TEST_F(PageBreaksTest, ATableRowThatDoesNotFitMovesWholeToTheNextPage)
{
    QTextTable *table = QTextCursor(editor.document()->findBlockByNumber(13)).currentTable();
    ASSERT_NE(table, nullptr);
    int pagesCrossed = 0;
    for (int row = 0; row < table->rows(); ++row) {
        const int left = editor.pageOf(table->cellAt(row, 0).firstPosition());
        const int right = editor.pageOf(table->cellAt(row, 1).lastPosition());
        EXPECT_EQ(left, right) << "row " << row;
        if (row > 0)
            pagesCrossed += left != editor.pageOf(table->cellAt(row - 1, 0).firstPosition());
    }
    EXPECT_GE(pagesCrossed, 1);
}

TEST_F(PageBreaksTest, TypingAtTheEndKeepsThePagesAndTheCaretOnTheLastOne)
{
    const int pages = editor.pageCount();
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    typeInto(&editor, QStringLiteral(" конец"));
    EXPECT_EQ(editor.pageCount(), pages);
    EXPECT_EQ(editor.pageOf(editor.textCursor().position()), pages - 1);
    EXPECT_TRUE(editor.toPlainText().endsWith(QStringLiteral("конец")));
}

TEST_F(PageBreaksTest, TheScrollHintNamesThePageAtTheTopOfTheView)
{
    QScrollBar *bar = editor.verticalScrollBar();
    const int pitch = editor.pageLayout().pitch();
    ASSERT_GT(bar->maximum(), 2 * pitch);
    QToolTip::hideText();
    bar->setValue(2 * pitch + pitch / 2);
    emit bar->sliderMoved(bar->value());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Страница 3"));
    QToolTip::hideText();
}

TEST_F(PageBreaksTest, TheContentStreamKeepsTheDocumentMarginNotThePage)
{
    const QByteArray stream = brokenChapter();
    EXPECT_EQ(editor.saveContent(), stream);
    QTextDocument plain;
    LoadRVFFromStream(plain, editor.saveContent());
    EXPECT_EQ(plain.rootFrame()->frameFormat().topMargin(), plain.documentMargin());
}

// Zooming changes how the pages are laid over the document, not the document: undo still takes
// back the author's typing, and redo brings it again.
TEST_F(PageBreaksTest, UndoAndRedoReachTheTypingAcrossAZoom)
{
    const QString before = editor.toPlainText();
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    typeInto(&editor, QStringLiteral("конец"));
    editor.setZoomPercent(150.0f);
    for (int k = 0; k < 3 && editor.toPlainText() != before; ++k) {
        editor.undo();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(editor.toPlainText(), before);
    while (editor.document()->isRedoAvailable()) {
        editor.redo();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(editor.toPlainText().endsWith(QStringLiteral("конец")));
    QCoreApplication::processEvents();
    const PageGeometry g = editor.pageLayout();
    EXPECT_EQ(editor.document()->rootFrame()->frameFormat().topMargin(), g.text.top() - editor.contentsRect().top());
}

// A chapter of three pages, each starting with a page break, its lines at the text's edges.
QByteArray threeShortPages()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakBefore);
        }
        cursor.insertText(QStringLiteral("Страница %1").arg(k + 1));
    }
    return SaveRVFToStream(doc);
}

// In page view each sheet shows its number as print shows it, counted on from the first number,
// and with mirror margins every second sheet lies under the text with its margins swapped.
TEST(PageEditorTest, SheetsShowTheirNumbersAndMirroredMarginsAsPrintDoes)
{
    PageProperties page;
    page.pageNoVisible = true;
    page.pageNoFirst = 5;
    page.pageNoVAlign = PageProperties::VAlign::Down;
    page.pageNoHAlign = PageProperties::HAlign::Center;
    page.leftMargin = 3.0;
    page.rightMargin = 1.0;
    page.mirrorMargins = true;
    PageEditor editor;
    editor.resize(1000, 1250);
    editor.setPageProperties(page);
    editor.loadContent(threeShortPages());
    editor.show();
    ASSERT_EQ(editor.pageCount(), 3);
    const PageGeometry g = editor.pageLayout();
    const PageFrame frame = pageFrame(page, kPageLayoutDpi);
    ASSERT_EQ(g.paper.size(), QSize(frame.paperWidth, frame.paperHeight));
    const PageRenderer print(*editor.document(), editor.pageProperties(), editor.baseFont());
    const QRect bottomMargin(0, frame.paperHeight - frame.bottom, frame.paperWidth, frame.bottom);

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        editor.verticalScrollBar()->setValue(index * g.pitch());  // as far as the view goes
        const int top = g.paper.top() + index * g.pitch() - editor.verticalScrollBar()->value();
        const QImage shot = editor.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The sheet begins at the first white pixel of a row near its bottom edge.
        const int row = top + frame.paperHeight - 3;
        int sheetLeft = 0;
        while (sheetLeft < shot.width() && QColor(shot.pixel(sheetLeft, row)) != Qt::white)
            ++sheetLeft;
        const int leftMargin = index % 2 == 1 ? frame.right : frame.left;
        EXPECT_EQ(g.text.left() - sheetLeft, leftMargin);

        QImage printed(frame.paperWidth, frame.paperHeight, QImage::Format_RGB32);
        printed.fill(Qt::white);
        QPainter painter(&printed);
        print.paintPage(painter, index, printed.rect());
        painter.end();
        const QImage sheet = shot.copy(QRect(QPoint(sheetLeft, top), g.paper.size()));
        const QRect shown = inkBox(sheet.copy(bottomMargin));
        const QRect printedNumber = inkBox(printed.copy(bottomMargin));
        ASSERT_FALSE(printedNumber.isEmpty());
        EXPECT_FALSE(shown.isEmpty()) << "the sheet shows its number";
        EXPECT_NEAR(shown.left(), printedNumber.left(), 1);
        EXPECT_NEAR(shown.right(), printedNumber.right(), 1);
        EXPECT_NEAR(shown.top(), printedNumber.top(), 1);
        EXPECT_NEAR(shown.bottom(), printedNumber.bottom(), 1);
    }
}

} // namespace
