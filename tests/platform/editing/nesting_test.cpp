// Tables nested as deep as pasted web pages bring them survive the content stream whole; every way
// content enters the editor refuses, with a message and without a change, what would nest deeper
// or cost more to lay out than a chapter keeps, where the next save would otherwise cut it.
#include "editingfixture.h"

#include "platform/content/contentrecords.h"
#include "platform/content/contentstream.h"
#include "platform/content/nestingload.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/nestingguard.h"
#include "platform/ui/pageeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextTable>
#include <functional>

namespace qv::test {
namespace {

using content::kMaxDepth;
using content::nestingLoad;

// A web page's table `depth` levels deep: each level one cell with a line of text above the next.
QString nestedTablesHtml(int depth)
{
    QString html = QStringLiteral("deepest");
    for (int level = depth; level >= 1; --level)
        html = QStringLiteral("<table border=\"1\"><tr><td><p>level %1</p>%2</td></tr></table>").arg(level).arg(html);
    return QStringLiteral("<html><body>%1</body></html>").arg(html);
}

QMimeData *htmlMime(const QString &html)
{
    auto *mime = new QMimeData;
    mime->setHtml(html);
    return mime;
}

QMimeData *streamMime(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    auto *mime = new QMimeData;
    mime->setData(kContentMimeType, SaveRVFToStream(doc));
    return mime;
}

QTextFrame *deepestFrame(const QTextEdit &editor)
{
    QTextFrame *frame = editor.document()->rootFrame();
    while (!frame->childFrames().isEmpty())
        frame = frame->childFrames().last();
    return frame;
}

// The caret into the last cell of the innermost table of a page `depth` tables deep.
void caretInDeepestCell(QTextEdit &editor, int depth)
{
    editor.setHtml(nestedTablesHtml(depth));
    editor.setTextCursor(deepestFrame(editor)->lastCursorPosition());
}

// As the author sees it: the handler ends the message with a period.
const QString kRefused = defaultHandlerText(kNestingRefused.arg(kMaxDepth));

class EditingNesting : public EditingTest {};

// A fresh editor of its own for each case of a table.
struct CaseEditor : EditingTest {
    void TestBody() override {}
};

TEST_F(EditingNesting, PastedTwelveDeepTableComesBackWhole)
{
    QGuiApplication::clipboard()->setMimeData(htmlMime(nestedTablesHtml(12)));
    run("rvActionPaste1");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    ASSERT_EQ(nestingLoad(*editor.document()).depth, 12);

    const QByteArray saved = SaveRVFToStream(*editor.document());
    QTextDocument loaded;
    EXPECT_TRUE(LoadRVFFromStream(loaded, saved));
    EXPECT_EQ(loaded.toHtml(), editor.document()->toHtml());
    EXPECT_EQ(nestingLoad(loaded).depth, 12);
    EXPECT_EQ(SaveRVFToStream(loaded), saved);
}

TEST(EditingNestingRefused, ContentBeyondTheAllowanceChangesNothing)
{
    // 1 for each of ten tables around, 1024 for each cell of a table inside them: 96 cells fill the
    // allowance to 99,327 of 100,000.
    const auto fullDeepTable = [](EditingTest &t) {
        caretInDeepestCell(t.editor, 10);
        t.editor.textCursor().insertTable(8, 12);
        t.editor.setTextCursor(static_cast<QTextTable *>(deepestFrame(t.editor))->cellAt(7, 11).firstCursorPosition());
    };
    struct Case {
        const char *name;
        std::function<void(EditingTest &)> prepare;
        std::function<void(EditingTest &)> act;
    } cases[] = {
        {"paste of a page nested too deep", [](EditingTest &) {},
         [](EditingTest &t) {
             QGuiApplication::clipboard()->setMimeData(htmlMime(nestedTablesHtml(kMaxDepth + 4)));
             t.run("rvActionPaste1");
         }},
        {"paste of a twelve deep page into a cell five deep",
         [](EditingTest &t) { caretInDeepestCell(t.editor, 5); },
         [](EditingTest &t) {
             QGuiApplication::clipboard()->setMimeData(htmlMime(nestedTablesHtml(12)));
             t.run("rvActionPaste1");
         }},
        {"paste of a copied chapter piece into a cell five deep",
         [](EditingTest &t) { caretInDeepestCell(t.editor, 5); },
         [](EditingTest &t) {
             QGuiApplication::clipboard()->setMimeData(streamMime(nestedTablesHtml(12)));
             t.run("rvActionPaste1");
         }},
        {"table inserted in the deepest cell",
         [](EditingTest &t) { caretInDeepestCell(t.editor, kMaxDepth); },
         [](EditingTest &t) { t.insertTable(2, 2); }},
        {"row added to a table deep inside others", fullDeepTable,
         [](EditingTest &t) { t.run("rvActionTableInsertRowsBelow1"); }},
        {"column added to a table deep inside others", fullDeepTable,
         [](EditingTest &t) { t.run("rvActionTableInsertColRight1"); }},
        {"tab in the last cell of a table deep inside others", fullDeepTable,
         [](EditingTest &t) {
             QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
             QApplication::sendEvent(&t.editor, &tab);
         }},
    };
    for (const Case &c : cases) {
        CaseEditor t;
        c.prepare(t);
        ASSERT_TRUE(nestingLoad(*t.editor.document()).fitsContentStream()) << c.name;
        const QString before = t.editor.document()->toHtml();
        c.act(t);
        EXPECT_EQ(t.boxes, QStringList{kRefused}) << c.name;
        EXPECT_EQ(t.editor.document()->toHtml(), before) << c.name;
    }
}

TEST(PageEditorNesting, DropAndQtPasteRefuseWhatNestsTooDeep)
{
    QStringList boxes;
    MessageBoxAnswerer answerer([&](const MessageBoxRequest &request) {
        boxes << request.text;
        return QMessageBox::Ok;
    });
    struct DropTarget : PageEditor {
        using PageEditor::dropEvent;
    } editor;
    const EditingActions commands(&editor, &editor);  // whose paste takes Qt's paste and drops
    editor.resize(600, 400);
    const std::unique_ptr<QMimeData> deep(htmlMime(nestedTablesHtml(kMaxDepth + 1)));

    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, deep.get(), Qt::LeftButton, Qt::NoModifier);
    editor.dropEvent(&drop);
    EXPECT_EQ(boxes, QStringList{kRefused}) << "drop";
    QGuiApplication::clipboard()->setMimeData(htmlMime(nestedTablesHtml(kMaxDepth + 1)));
    editor.paste();

    EXPECT_EQ(boxes, (QStringList{kRefused, kRefused}));
    EXPECT_TRUE(editor.document()->isEmpty());

    // Within the allowance both go in.
    boxes.clear();
    const std::unique_ptr<QMimeData> twelve(htmlMime(nestedTablesHtml(12)));
    QDropEvent fits(QPointF(20, 20), Qt::CopyAction, twelve.get(), Qt::LeftButton, Qt::NoModifier);
    editor.dropEvent(&fits);
    EXPECT_EQ(nestingLoad(*editor.document()).depth, 12);
    editor.clear();
    QGuiApplication::clipboard()->setMimeData(htmlMime(nestedTablesHtml(12)));
    editor.paste();
    EXPECT_EQ(nestingLoad(*editor.document()).depth, 12);
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
} // namespace qv::test
