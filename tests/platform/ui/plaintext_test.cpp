// Text from a book, a file name, a link or the user shown by the platform's widgets: message
// boxes, the ribbon's title row and the window title, and the tool tips a run of text carries,
// each shows markup as the text it is.

#include "platform/ui/messagebox.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/plaintooltips.h"
#include "platform/ui/ribbon.h"
#include "tests/support/markuptext.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class PlainText : public testing::Test {
protected:
    QTemporaryDir m_dir;
    const QList<MarkupText> m_markups = markupTexts(m_dir.path());
};

TEST_F(PlainText, MessageBoxesShowMarkupAsText)
{
    for (const MarkupText &markup : m_markups) {
        SCOPED_TRACE(markup.name);
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QLabel *label = labelHolding(*box, markup.text);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(showsAsText(*label));
            looked = true;
            box->accept();
        });
        messageBox(nullptr, {markup.text, QStringLiteral("Quirevane"), QMessageBox::Critical, QMessageBox::Ok});
        EXPECT_TRUE(looked);
    }
}

TEST_F(PlainText, TheRibbonsTitleRowAndTheWindowTitleShowTheDocumentNameAsItIs)
{
    QWidget window;
    auto *ribbon = new Ribbon(&window);
    ribbon->setCaption(QStringLiteral("Quirevane"));
    window.resize(2400, 200);  // wide enough that the caption row shows each title whole
    ribbon->resize(window.size());
    window.show();
    for (const MarkupText &markup : m_markups + QList<MarkupText>{{"modified_mark", QStringLiteral("Том [*] второй")}}) {
        SCOPED_TRACE(markup.name);
        ribbon->setDocumentName(markup.text);
        const QString title = markup.text + QStringLiteral(" - Quirevane");
        const QLabel *label = labelHolding(*ribbon, title);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(showsAsText(*label));
        EXPECT_EQ(window.windowHandle()->title(), title);
    }
}

TEST_F(PlainText, ToolTipsOfTheTextShowMarkupAsText)
{
    PageEditor editor;
    editor.resize(600, 400);
    editor.show();
    for (const MarkupText &markup : m_markups) {
        SCOPED_TRACE(markup.name);
        editor.clear();
        QTextCharFormat run;
        run.setToolTip(markup.text);
        QTextCursor(editor.document()).insertText(QStringLiteral("подсказка"), run);
        QTextCursor at(editor.document());
        at.setPosition(2);
        const QPoint point = editor.cursorRect(at).center();
        QHelpEvent event(QEvent::ToolTip, point, editor.viewport()->mapToGlobal(point));
        QApplication::sendEvent(editor.viewport(), &event);
        // What the tip shows, read as Qt reads a tool tip, is the text itself.
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        EXPECT_EQ(shown.toPlainText(), markup.text);
        QToolTip::hideText();
    }
}

} // namespace
