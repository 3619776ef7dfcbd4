#pragma once
// A studio started for one test in a folder of its own, with its message boxes and file dialogs
// answered by the test, and small books to open.

#include "book/bookfile.h"
#include "platform/ui/messagebox.h"
#include "studio/window/tfrmmain.h"
#include "tests/support/contentfixtures.h"
#include "tests/support/keytyping.h"

#include <QByteArray>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class QTreeView;

namespace qv::test {

// The plain text of a content stream.
QString plainText(const QByteArray &content);
// A book whose chapters have the given levels, titles "Глава k", ids k and texts "Текст k".
BookData numberedBook(const QList<qint32> &levels, const BookSettings &settings = {});
// The nodes of a tree view in tree order, collapsed ones included, as its model gives them.
QModelIndexList treeNodes(const QTreeView &tree);

// Makes a new open book, no window, one whose tree A, A.1, B has its slots handed out in another
// order: B (0), A (1), A.1 (2); each chapter's text is its title and " text".
void fillWithSlotsOutOfTreeOrder(OpenBook &book);
// The contents of the slots handed out, in slot order: every other slot is empty.
QList<QByteArray> slotContents(const OpenBook &book);

class StudioTest : public testing::Test {
protected:
    StudioTest();

    // Creates the studio's windows as the program entry does and shows the main window.
    TfrmMain &start(const QStringList &arguments = {});

    // A path in the test's own folder, and a book file written there.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeBook(const QString &name, const BookData &book) const;
    QString programDir() const { return path(QStringLiteral("program/bin")); }

    // Types into the page editor as the user does.
    void type(const QString &text);
    QString shownText() const;
    // The shown chapter's text as the open book holds it, the editor stored into it first.
    QString storedText();
    // Clicks a chapter in the tree with the mouse, by its position in tree order.
    void clickChapter(int position);

    std::unique_ptr<TfrmMain> frm;

    // Message boxes: each is recorded and answered by the next of `answers` (OK when none).
    QList<MessageBoxRequest> boxes;
    std::deque<QMessageBox::StandardButton> answers;
    // File dialogs: the answer of each (nothing = Cancel) and what the dialog showed when asked.
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QList<FileDialogState> openAsked;
    QList<FileDialogState> saveAsked;

private:
    QTemporaryDir m_dir;
    MessageBoxAnswerer m_answerer;
};

} // namespace qv::test
