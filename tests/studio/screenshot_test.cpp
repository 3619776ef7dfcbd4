// The main window on a real X display: it comes up with its ribbon, chapter tree and page
// editor. The picture is kept in the build tree for a person to look at.

#include "studiotesting.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "tests/support/artifacts.h"
#include "tests/support/windowshot.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace qv;
using namespace qv::test;

namespace {

using ScreenshotTest = StudioTest;

// Distinct colours in a region: a region drawn with content has more than a few.
int colourCount(const QImage &image, const QRect &region)
{
    QSet<QRgb> colours;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST_F(ScreenshotTest, TheMainWindowComesUpWithRibbonTreeAndEditor)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    start({writeBook(QStringLiteral("Пример.qvb"), numberedBook({0, 1, 1, 0, 1}))});
    frm->resize(1409, 850);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    type(QStringLiteral("Quirevane пишет книгу. "));
    QTest::qWait(200);

    for (QWidget *part : {static_cast<QWidget *>(frm->ribbon1), static_cast<QWidget *>(frm->tvContent),
                          static_cast<QWidget *>(frm->srvText)}) {
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_GT(part->width(), 100) << part->objectName().toStdString();
        EXPECT_GT(part->height(), 80) << part->objectName().toStdString();
    }
    const QImage shot = windowShot(*frm);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(artifactPath(QStringLiteral("main-window.png"))));

    const auto regionOf = [this](QWidget *w) { return QRect(w->mapTo(frm.get(), QPoint(0, 0)), w->size()); };
    EXPECT_GT(colourCount(shot, regionOf(frm->ribbon1)), 8);
    EXPECT_GT(colourCount(shot, regionOf(frm->tvContent)), 4);
    EXPECT_GT(colourCount(shot, regionOf(frm->srvText)), 4);
}

// A chapter of three pages: paragraphs, a table, a page break before the last part.
QByteArray threePages()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    for (int k = 0; k < 14; ++k) {
        cursor.insertText(QStringLiteral("Абзац %1. ").arg(k + 1)
                          + QStringLiteral("Автор пишет главу книги, страница за страницей. ").repeated(6 + k % 4));
        cursor.insertBlock();
    }
    QTextTableFormat grid;
    grid.setBorder(1);
    grid.setCellPadding(3);
    QTextTable *table = cursor.insertTable(12, 3, grid);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 3; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(QStringLiteral("ячейка %1.%2").arg(row).arg(column));
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(breakBefore);
    cursor.insertText(QStringLiteral("Третья страница начинается с разрыва страницы."));
    return SaveRVFToStream(doc);
}

// "Break Pages" with both rulers, scrolled to where the first sheet ends and the second begins;
// then "Normal" and "Web". The pictures are kept for a person to look at.
TEST_F(ScreenshotTest, TheViewModesShowPagesOrOneContinuousDocument)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BookData book = numberedBook({0});
    book.chapters[0].content = threePages();
    start({writeBook(QStringLiteral("Страницы.qvb"), book)});
    frm->resize(1409, 850);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    PageEditor &editor = *frm->srvText;
    ASSERT_EQ(editor.pageCount(), 3);

    const auto shoot = [this](const QString &name) {
        QTest::qWait(200);
        const QImage shot = windowShot(*frm);
        EXPECT_TRUE(shot.save(artifactPath(name))) << name.toStdString();
        return shot;
    };

    editor.verticalScrollBar()->setValue(editor.pageLayout().pitch() - 300);
    const QImage pages = shoot(QStringLiteral("break-pages.png"));
    // The desk shows between the sheets, across the editor, under the end of the first page.
    const QPoint gap = editor.mapTo(frm.get(), QPoint(editor.width() / 2, 300 + editor.pageLayout().gap / 2));
    EXPECT_EQ(QColor(pages.pixel(gap)), editor.pageView().color);

    QTest::mouseClick(editor.menuHButtons().at(0), Qt::LeftButton);
    editor.verticalScrollBar()->setValue(0);
    const QImage normal = shoot(QStringLiteral("normal.png"));
    EXPECT_EQ(editor.pageCount(), 1);
    QTest::mouseClick(editor.menuHButtons().at(1), Qt::LeftButton);
    shoot(QStringLiteral("web.png"));
}

} // namespace
