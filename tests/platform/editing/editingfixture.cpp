/*
 * Builds the editing fixture: a QTextEdit with EditingActions over it. The actions' dialogs are
 * answered from `answers`, and every message box text is recorded in `boxes` and answered Ok.
 * Tests set text, move the caret or selection, trigger commands by name, and read formats or
 * tables back. `changes` counts contentsChanged notices after the last setText. Free helpers make
 * picture bytes and temporary files.
 */
#include "editingfixture.h"

#include "platform/content/picture.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace qv::test {

EditingTest::EditingTest()
    : m_answerer([this](const MessageBoxRequest &request) {
          boxes << request.text;
          return QMessageBox::Ok;
      })
{
    actions.setDialogs(&answers);
    // The editor is the connection's context object, so counting stops once the editor is
    // destroyed.
    QObject::connect(editor.document(), &QTextDocument::contentsChanged, &editor, [this] { ++changes; });
}

QAction *EditingTest::act(const QString &name) const
{
    QAction *action = actions.action(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
}

void EditingTest::run(const QString &name)
{
    QAction *action = act(name);
    // act already reports a missing action, but only as a non-fatal expectation; this assertion
    // stops the test before a null action is triggered.
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << name.toStdString() << " is disabled";
    action->trigger();
}

void EditingTest::setText(const QString &text)
{
    editor.setPlainText(text);
    // setPlainText itself emits contentsChanged, so the count is reset afterwards to cover only
    // later edits.
    changes = 0;
}

void EditingTest::select(int from, int to)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(from);
    // KeepAnchor leaves the anchor at `from`, so from > to makes a backward selection, and from ==
    // to just places the caret.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

void EditingTest::placeCaret(int position)
{
    select(position, position);
}

QTextCharFormat EditingTest::formatAt(int position) const
{
    QTextCursor cursor(editor.document());
    // A cursor reports the format of the character before it, so position + 1 reads the character
    // at `position`.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

QTextBlockFormat EditingTest::blockFormatAt(int position) const
{
    return editor.document()->findBlock(position).blockFormat();
}

QTextTable *EditingTest::firstTable() const
{
    // Only direct children of the root frame are searched; a table nested inside another table is
    // never returned.
    for (QTextFrame *frame : editor.document()->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

QTextTable *EditingTest::insertTable(int rows, int columns)
{
    // The insert command reads its size from the answered dialog. The returned table is whichever
    // one holds the caret after insertion, or nullptr.
    answers.tableSize = TableSize{rows, columns};
    act(QStringLiteral("rvActionInsertTable1"))->trigger();
    return editor.textCursor().currentTable();
}

QByteArray pictureBytes(const char *format, QSize size)
{
    // Only for GIF is `size` ignored: the stored file's bytes are always returned.
    if (qstrcmp(format, "gif") == 0) {
        // Qt reads GIF but does not write it: a 12 x 8 picture made for the tests.
        return fileBytes(QStringLiteral(QV_TEST_DATA "/picture.gif"));
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // size / 2 fills the top-left quarter, e.g. 6 x 4 of the default 12 x 8, so the picture is not
    // one plain colour.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), QColor(200, 40, 40));
    painter.end();
    return encodePicture(image, format).bytes;
}

QString writeTempFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    // If the file cannot be opened, nothing is written, but its path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace qv::test
