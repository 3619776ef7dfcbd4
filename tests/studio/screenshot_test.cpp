// The main window on a real X display: it comes up with its ribbon, chapter tree and page
// editor. The picture is kept in the build tree for a person to look at.

#include "studiotesting.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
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

    for (QWidget *part : {static_cast<QWidget *>(&frm->ribbon()), static_cast<QWidget *>(&frm->chapterTree()),
                          static_cast<QWidget *>(&frm->pageEditor())}) {
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_GT(part->width(), 100) << part->objectName().toStdString();
        EXPECT_GT(part->height(), 80) << part->objectName().toStdString();
    }
    const QImage shot = windowShot(*frm);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(artifactPath(QStringLiteral("main-window.png"))));

    const auto regionOf = [this](QWidget *w) { return QRect(w->mapTo(frm.get(), QPoint(0, 0)), w->size()); };
    EXPECT_GT(colourCount(shot, regionOf(&frm->ribbon())), 8);
    EXPECT_GT(colourCount(shot, regionOf(&frm->chapterTree())), 4);
    EXPECT_GT(colourCount(shot, regionOf(&frm->pageEditor())), 4);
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
    PageEditor &editor = frm->pageEditor();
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

// The same chapter in "Break Pages" with page numbers at the bottom centre and mirror margins
// (35 mm inside, 10 mm outside), at half size: first the end of the first sheet and the second,
// which lies under the text with its margins swapped, then the end of the second and the third.
// The pictures are kept.
TEST_F(ScreenshotTest, BreakPagesShowPageNumbersAndMirroredMargins)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BookSettings settings;
    settings.blNumb = true;
    settings.numbValign = 1;
    settings.numbAlign = 1;
    settings.blMirror = true;
    settings.mrgLeft = 35;
    settings.mrgRight = 10;
    BookData book = numberedBook({0}, settings);
    book.chapters[0].content = threePages();
    start({writeBook(QStringLiteral("Номера.qvb"), book)});
    frm->resize(1409, 980);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    PageEditor &editor = frm->pageEditor();
    editor.setZoomPercent(50);
    ASSERT_EQ(editor.pageCount(), 3);
    const PageGeometry g = editor.pageLayout();
    QScrollBar &scroll = *editor.verticalScrollBar();

    // Where a sheet begins: the first white pixel of a row just inside its top or bottom edge.
    const auto sheetLeft = [&](const QImage &shot, int index, bool atTop) {
        const int top = g.paper.top() + index * g.pitch() - scroll.value();
        const QPoint row = editor.mapTo(frm.get(), QPoint(0, atTop ? top + 3 : top + g.paper.height() - 3));
        int x = row.x();
        while (x < shot.width() && QColor(shot.pixel(x, row.y())) != Qt::white)
            ++x;
        return x;
    };
    const double swapped = 25 * editor.pixelsPerMillimetre();  // 35 mm less 10 mm
    // The second sheet is the one with its margins swapped; each view shows where a sheet ends
    // and the next begins.
    const struct {
        const char *picture;
        int scrollTo;
        int plain;  // the other sheet in view: the first (above the second) or the third (below)
    } views[] = {{"break-pages-numbers.png", g.pitch() / 2, 0}, {"break-pages-numbers-end.png", scroll.maximum(), 2}};
    for (const auto &view : views) {
        SCOPED_TRACE(view.picture);
        scroll.setValue(view.scrollTo);
        QTest::qWait(200);
        const QImage shot = windowShot(*frm);
        EXPECT_TRUE(shot.save(artifactPath(QString::fromLatin1(view.picture))));
        const bool secondBelow = view.plain == 0;
        EXPECT_NEAR(sheetLeft(shot, 1, secondBelow) - sheetLeft(shot, view.plain, !secondBelow), swapped, 1.5);
    }
}

} // namespace
