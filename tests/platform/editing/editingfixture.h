#pragma once
// A fresh editor with the editing commands over it, the commands' questions answered by the
// test, message boxes caught, and the document's change notices counted.

#include "answereddialogs.h"

#include "platform/editing/editingactions.h"
#include "platform/ui/messagebox.h"
#include "tests/support/printtext.h"

#include <QAction>
#include <QTextEdit>
#include <gtest/gtest.h>

class QTextTable;

namespace qv::test {

class EditingTest : public ::testing::Test {
public:
    EditingTest();

    QAction *act(const QString &name) const;
    // Triggers the named command, which must exist and be enabled.
    void run(const QString &name);

    void setText(const QString &text);
    void select(int from, int to);
    void placeCaret(int position);
    // The format of the character at the position.
    QTextCharFormat formatAt(int position) const;
    QTextBlockFormat blockFormatAt(int position) const;
    // The document's first table, or nullptr.
    QTextTable *firstTable() const;
    // A table inserted with the insert table command at the caret.
    QTextTable *insertTable(int rows, int columns);

    QTextEdit editor;
    AnsweredDialogs answers;
    EditingActions actions{&editor, &editor};
    int changes = 0;
    QStringList boxes; // texts of message boxes shown (errors of the commands)

private:
    MessageBoxAnswerer m_answerer;
};

// A 12 x 8 picture file's bytes in the format ("png", "jpeg", "bmp"; "gif" only at that size).
QByteArray pictureBytes(const char *format, QSize size = QSize(12, 8));
// Writes the bytes to a file in the test's temporary folder and returns its path.
QString writeTempFile(const QString &name, const QByteArray &bytes);

} // namespace qv::test
