// The page editor's change notice: raised after every edit of the document, never while content
// is loaded, cleared or formatted; loading starts a fresh undo history.

#include "platform/content/contentstream.h"
#include "platform/content/picture.h"
#include "platform/ui/pageeditor.h"
#include "tests/support/contentfixtures.h"
#include "tests/support/keytyping.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

// One action on a freshly loaded, shown editor, and whether it must raise changed.
struct NoticeCase {
    const char *name;
    std::function<void(PageEditor &)> act;
    bool notices;
    friend void PrintTo(const NoticeCase &c, std::ostream *os) { *os << c.name; }
};

class PageEditorNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(PageEditorNoticeTest, ChangeNoticeFollowsEditsOnly)
{
    PageEditor editor;
    editor.loadContent(chapterContent(QStringLiteral("Начало")));
    editor.show();
    // The spy is attached after loading, so the load itself is not counted.
    QSignalSpy spy(&editor, &PageEditor::changed);
    GetParam().act(editor);
    // Only whether any notice came is compared, not how many.
    EXPECT_EQ(spy.count() > 0, GetParam().notices);
}

void selectAll(PageEditor &e)
{
    // Selects the whole document through the editor's cursor, so the following format or copy
    // applies to all of it.
    QTextCursor c(e.document());
    c.select(QTextCursor::Document);
    e.setTextCursor(c);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageEditorNoticeTest,
    testing::Values(
        NoticeCase{"typing", [](PageEditor &e) { QTest::keyClicks(&e, QStringLiteral("a")); }, true},
        NoticeCase{"deleting", [](PageEditor &e) { QTest::keyClick(&e, Qt::Key_Delete); }, true},
        NoticeCase{"formattingASelection",
                   [](PageEditor &e) {
                       selectAll(e);
                       e.setFontWeight(QFont::Bold);
                   },
                   true},
        NoticeCase{"pasting",
                   [](PageEditor &e) {
                       selectAll(e);
                       // Copies the whole chapter and pastes it over the selection, replacing it.
                       e.copy();
                       e.paste();
                   },
                   true},
        NoticeCase{"undo",
                   [](PageEditor &e) {
                       { PageEditor::Silence quiet(e); e.insertPlainText(QStringLiteral("x")); }
                       // The insertion above ran under Silence and raised nothing; undoing it is
                       // an edit and must raise the notice.
                       e.undo();
                   },
                   true},
        NoticeCase{"arrowKey", [](PageEditor &e) { QTest::keyClick(&e, Qt::Key_Right); }, false},
        NoticeCase{"loading", [](PageEditor &e) { e.loadContent(chapterContent(QStringLiteral("Другое"))); }, false},
        NoticeCase{"clearing", [](PageEditor &e) { e.clearContent(); }, false},
        NoticeCase{"formatting", [](PageEditor &e) { e.formatContent(); }, false},
        NoticeCase{"zooming", [](PageEditor &e) { e.setZoomPercent(175.0f); }, false},
        NoticeCase{"pageSetup",
                   [](PageEditor &e) {
                       // Format and margin change the page, not the text, so no notice is
                       // expected.
                       PageProperties page;
                       page.pageFormat = PageProperties::Format::Letter;
                       page.leftMargin = 4.0;
                       e.setPageProperties(page);
                   },
                   false},
        NoticeCase{"baseFont", [](PageEditor &e) { e.setBaseFont(QFont(QStringLiteral("Arial"), 14)); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageEditorTest, LoadingStartsAFreshUndoHistoryWithTheCaretAtTheStart)
{
    PageEditor editor;
    editor.insertPlainText(QStringLiteral("старое"));
    // The insertion made an undo step, so the check after loading shows that loading drops it.
    ASSERT_TRUE(editor.document()->isUndoAvailable());
    editor.loadContent(chapterContent(QStringLiteral("новое")));
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);
    // Undo after loading must not bring back "старое".
    editor.undo();  // nothing to undo back into the previous chapter
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("новое"));
}

// The editor keeps the document shown before with the stream it equals; it must never show a
// kept document for a stream that differs from it.
TEST(PageEditorTest, SwitchingBackShowsTheStoredContentAndNeverAStaleDocument)
{
    PageEditor editor;
    editor.loadContent(chapterContent(QStringLiteral("первая")));
    typeInto(&editor, QStringLiteral("1"));
    // The stored document is "1первая", together with the stream it equals.
    const QByteArray first = editor.saveContent();
    const QByteArray second = chapterContent(QStringLiteral("вторая"));
    editor.loadContent(second);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("вторая"));

    // The stream equals the kept document, so that document is shown, yet with no undo history and
    // the caret at 0.
    editor.loadContent(first);  // back to the first chapter
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("1первая"));
    EXPECT_FALSE(editor.document()->isUndoAvailable());
    EXPECT_EQ(editor.textCursor().position(), 0);

    // After "2" the kept document no longer equals first, so loading first reads the stream and
    // shows "1первая" without the "2".
    typeInto(&editor, QStringLiteral("2"));  // edited after its last store
    editor.loadContent(first);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("1первая"));
    editor.loadContent(second);
    typeInto(&editor, QStringLiteral("3"));
    editor.loadContent(first);
    // The second chapter was edited with "3" and never saved, so its document differs from the
    // stream and must be read afresh as "вторая".
    editor.loadContent(second);  // the edited document was never stored: read afresh
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("вторая"));
}

// Zoom lays the chapter out for a finer screen: text, pictures and the page grow together, and
// the fonts stay the author's.
TEST(PageEditorTest, ZoomScalesTextPicturesAndThePageAndSurvivesLoading)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral("текст "));
    // A 120 by 80 picture makes the first line at least 80 high, so its height follows the
    // picture's scaling as well as the text's.
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    cursor.insertImage(addPicture(doc, encodePicture(image, "png")));
    const QByteArray chapter = SaveRVFToStream(doc);

    PageEditor editor;
    editor.setBaseFont(QFont(QStringLiteral("Arial"), 10));
    editor.loadContent(chapter);
    // Formats first so the layout is current, then takes the first line's height and the paper's
    // width.
    const auto measure = [&editor] {
        editor.formatContent();
        const QTextBlock block = editor.document()->begin();
        return std::pair(block.layout()->lineAt(0).height(), editor.pageLayout().paper.width());
    };
    const auto [lineAt100, paperAt100] = measure();
    // Zoom is set before two loads, so the second measurement also shows that zoom survives
    // loading.
    editor.setZoomPercent(200.0f);
    editor.loadContent(chapterContent(QStringLiteral("другой")));
    editor.loadContent(chapter);
    const auto [lineAt200, paperAt200] = measure();

    EXPECT_FLOAT_EQ(editor.zoomPercent(), 200.0f);
    // Double the height at 100 percent, within 2 pixels.
    EXPECT_NEAR(lineAt200, 2 * lineAt100, 2.0);  // the line is as high as the picture in it
    EXPECT_GE(lineAt100, 80.0);
    EXPECT_NEAR(paperAt200, 2 * paperAt100, 2);
    // Both the base font and the editor's font stay at 10 points; only the layout is scaled.
    EXPECT_DOUBLE_EQ(editor.baseFont().pointSizeF(), 10.0);
    EXPECT_DOUBLE_EQ(editor.font().pointSizeF(), 10.0);
}

TEST(PageEditorTest, TheTextColumnIsThePaperWidthLessTheMargins)
{
    PageEditor editor;
    editor.resize(1200, 600);
    PageProperties page;
    page.leftMargin = 3.0;
    page.rightMargin = 1.0;
    editor.setPageProperties(page);
    // 25.4 mm to the inch turns dots per inch into pixels per millimetre, about 3.78 at 96 dpi.
    const double pxPerMm = editor.logicalDpiX() / 25.4;
    // The margins 3.0 and 1.0 are taken as 40 mm together, so the column is 210 − 40 = 170 mm,
    // about 642.5 px at 96 dpi.
    EXPECT_NEAR(editor.lineWrapColumnOrWidth(), (210.0 - 40.0) * pxPerMm, 2.0);
    page.orientation = PageProperties::Orientation::Landscape;
    editor.setPageProperties(page);
    // Landscape makes the paper 297 mm wide, leaving 257 mm, about 971 px at 96 dpi.
    EXPECT_NEAR(editor.lineWrapColumnOrWidth(), (297.0 - 40.0) * pxPerMm, 2.0);
}

// The grey desk beside the page is outside the text's viewport; the wheel scrolls there too.
TEST(PageEditorTest, TheWheelBesideThePageScrollsIt)
{
    PageEditor editor;
    editor.resize(1200, 600);
    editor.setPlainText(QStringLiteral("строка\n").repeated(300));
    editor.show();
    // Halfway between the editor's left edge and the viewport's, a point on the desk; the assert
    // below confirms it lies outside the viewport.
    const QPoint desk(editor.viewport()->geometry().left() / 2, 200);
    ASSERT_FALSE(editor.viewport()->geometry().contains(desk));
    ASSERT_EQ(editor.verticalScrollBar()->value(), 0);
    // An angle delta of −120 is one wheel notch toward the user, which scrolls down.
    QWheelEvent wheel(desk, editor.mapToGlobal(desk), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&editor, &wheel);
    // The event went to the editor at a point outside the viewport, yet it still moved the scroll
    // bar.
    EXPECT_GT(editor.verticalScrollBar()->value(), 0);
}

} // namespace
