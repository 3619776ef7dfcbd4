/*
 * Sets up the studio tests: each test gets its own temporary folder with a program/bin folder
 * inside it, and starts the main window through createStudioWindows. Every message box and file
 * dialog is replaced by a recorder that logs the request and returns the answer the test prepared.
 * The tree helpers walk the chapter tree's model depth first. The book helpers build chapter
 * contents and read them back as plain text. start() has to run before any helper that uses frm,
 * and registerTestApplication is called once during static initialisation.
 */
#include "studiotesting.h"
#include "../support/testapplication.h"

#include "platform/content/contentstream.h"
#include "platform/ui/pageeditor.h"
#include "studio/studiotexts.h"
#include "studio/window/studiowindows.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

namespace qv::test {

QString plainText(const QByteArray &content)
{
    QTextDocument doc;
    LoadRVFFromStream(doc, content);
    return doc.toPlainText();
}

namespace {

// The walk is pre-order, so each node is appended before its children: a tree A{A.1}, B gives A,
// A.1, B. Collapsed rows are included because the model is asked, not the view.
void appendNodes(const QAbstractItemModel &model, const QModelIndex &parent, QModelIndexList &nodes)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex node = model.index(row, 0, parent);  // not a reference into the growing list
        nodes.append(node);
        appendNodes(model, node, nodes);
    }
}

} // namespace

QModelIndexList treeNodes(const QTreeView &tree)
{
    QModelIndexList nodes;
    // A view with no model gives an empty list instead of dereferencing null.
    if (tree.model())
        appendNodes(*tree.model(), tree.rootIndex(), nodes);
    return nodes;
}

BookData numberedBook(const QList<qint32> &levels, const BookSettings &settings)
{
    BookData book;
    book.settings = settings;
    // Chapter k gets the level levels[k] and the id k, so numberedBook({0, 1, 1}) has ids 0, 1 and
    // 2 and titles "Глава 0" to "Глава 2".
    for (int k = 0; k < levels.size(); ++k)
        book.chapters.append({levels[k], k, QStringLiteral("Глава %1").arg(k), chapterContent(QStringLiteral("Текст %1").arg(k))});
    return book;
}

void fillWithSlotsOutOfTreeOrder(OpenBook &book)
{
    // The two extra slots, together with the one the new book starts with, give slots 0 to 2
    // before the outline refers to slots 1 and 2.
    book.startNew(QStringLiteral("B"));
    book.allocateChapterSlot();
    book.allocateChapterSlot();
    book.replaceOutline({{0, 1, QStringLiteral("A")}, {1, 2, QStringLiteral("A.1")}, {0, 0, QStringLiteral("B")}});
    // Content is stored under each node's slot, not its tree position, so slot 0 holds "B text"
    // even though B comes last in the tree.
    for (const ChapterNode &node : book.outline())
        book.storeContent(node.slot, chapterContent(node.title + QStringLiteral(" text")));
}

QList<QByteArray> slotContents(const OpenBook &book)
{
    QList<QByteArray> contents;
    // The loop stops at the first slot that is not handed out, so a gap in the slot numbers would
    // end the list early.
    for (qint32 slot = 0; book.isHandedOut(slot); ++slot)
        contents.append(book.content(slot));
    return contents;
}

StudioTest::StudioTest()
    : m_answerer([this](const MessageBoxRequest &request) {
          boxes << request;
          if (answers.empty())
              return QMessageBox::Ok;
          const QMessageBox::StandardButton answer = answers.front();
          answers.pop_front();
          return answer;
      })
{
    // As the program entry names the application (window titles and message box captions).
    QApplication::setApplicationDisplayName(text::studio::programName);
    // programDir exists before a test writes readme.rvf into it or start() passes it to the
    // windows.
    QDir().mkpath(programDir());
}

TfrmMain &StudioTest::start(const QStringList &arguments)
{
    frm = createStudioWindows(arguments, programDir());
    // The answer is read when the dialog is asked, not when the answerer is set, so a test may
    // change openAnswer or saveAnswer between two dialogs.
    frm->openDialog().setAnswerer([this](const FileDialogState &dialog) {
        openAsked << dialog;
        return openAnswer;
    });
    frm->saveDialog().setAnswerer([this](const FileDialogState &dialog) {
        saveAsked << dialog;
        return saveAnswer;
    });
    frm->show();
    return *frm;
}

QString StudioTest::writeBook(const QString &name, const BookData &book) const
{
    saveBookFile(path(name), book);
    return path(name);
}

void StudioTest::type(const QString &text)
{
    typeInto(&frm->pageEditor(), text);
}

QString StudioTest::shownText() const
{
    return frm->pageEditor().toPlainText();
}

QString StudioTest::storedText()
{
    // StoreRVE runs first so that text still only in the editor reaches the open book before the
    // current chapter's content is read.
    frm->StoreRVE();
    return plainText(frm->openBook().content(frm->openBook().curRazdel()));
}

void StudioTest::clickChapter(int position)
{
    // value() returns an invalid index for a position out of range. scrollTo brings the row into
    // view so that its visualRect centre lies inside the viewport the click is sent to.
    const QModelIndex node = treeNodes(frm->chapterTree()).value(position);
    frm->chapterTree().scrollTo(node);
    const QPoint at = frm->chapterTree().visualRect(node).center();
    QTest::mouseClick(frm->chapterTree().viewport(), Qt::LeftButton, {}, at);
}

} // namespace qv::test

namespace {

// The call runs during static initialisation, before any test. maybe_unused covers the flag, which
// is never read.
[[maybe_unused]] const bool kApplication = qv::test::registerTestApplication();

} // namespace
