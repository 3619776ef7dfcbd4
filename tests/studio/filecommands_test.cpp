// The file commands: new book, open, save, save as, the close prompt, and the open and save
// dialogs that keep what the last command set.

#include "studiotesting.h"

#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"
#include "tests/support/filebytes.h"

#include "studio/studiotexts.h"
#include "tests/support/markuptext.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/stat.h>

using namespace qv;
using namespace qv::test;

namespace {

// Short names for the three message box buttons, used both as answers queued for prompts and to
// build expected button sets such as Yes | No | Cancel.
constexpr auto Yes = QMessageBox::Yes;
constexpr auto No = QMessageBox::No;
constexpr auto Cancel = QMessageBox::Cancel;

// The filter every book dialog is expected to carry, a description and a pattern joined by '|';
// open, save, save as and the close prompt's save are all compared against it.
const QString kBookFilter = QStringLiteral("Quirevane Format Files (*.qvb)|*.qvb");

// Fixture for every test below; it adds only a target path whose folder no test here creates, so a
// save there fails.
class FileCommandsTest : public StudioTest {
protected:
    QString missingFolderPath() const { return path(QStringLiteral("no such folder/book.qvb")); }
};

// --- The close prompt -------------------------------------------------------------------------

enum class SaveOutcome { NotAsked, Written, DialogCancelled, WriteFails };

// One row of the close prompt table: whether the book is modified first, the button that answers
// the prompt, how the save then goes, and what close() must return.
struct CloseCase {
    const char *name;
    bool modified;
    QMessageBox::StandardButton answer;
    SaveOutcome save;
    bool closes;
    // Lets googletest print a case by its name in messages instead of as raw bytes.
    friend void PrintTo(const CloseCase &c, std::ostream *os) { *os << c.name; }
};

class ClosePromptTest : public FileCommandsTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePromptTest, ClosingAsksOnlyForAModifiedBookAndClosesOnlyWhenNothingIsLost)
{
    const CloseCase &c = GetParam();
    start();
    if (c.modified)
        QTest::keyClick(&frm->pageEditor(), Qt::Key_Right);  // a key that changes nothing still counts
    answers = {c.answer};
    // WriteFails aims the save at the missing folder and every other case at saved.qvb, so the
    // existence check below tells Written apart from the rest.
    const QString target = c.save == SaveOutcome::WriteFails ? missingFolderPath() : path(QStringLiteral("saved.qvb"));
    // DialogCancelled queues no save answer, which is how that case stands for a cancelled dialog.
    if (c.save != SaveOutcome::DialogCancelled)
        saveAnswer = target;

    // close() reports whether the window accepted closing; for example Cancel must give false and
    // No must give true.
    EXPECT_EQ(frm->close(), c.closes);

    // An unmodified book closes with no box at all, so the checks that follow concern only
    // modified cases.
    if (!c.modified) {
        EXPECT_TRUE(boxes.isEmpty());
        return;
    }
    ASSERT_GE(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Файл был изменен. Сохранить изменения?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quirevane"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].buttons, Yes | No | Cancel);
    // Only Written leaves saved.qvb behind: WriteFails aims elsewhere, and No, Cancel and
    // DialogCancelled never reach a write.
    EXPECT_EQ(QFile::exists(path(QStringLiteral("saved.qvb"))), c.save == SaveOutcome::Written);
    // The book stays modified unless the save went through, so a declined or failed save loses
    // nothing.
    EXPECT_EQ(frm->openBook().isModified(), c.save != SaveOutcome::Written);
    if (c.save == SaveOutcome::WriteFails) {
        ASSERT_EQ(boxes.size(), 2);  // the write error, then the window stays
        EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
    }
}

// Each test is named after its row's name field; the unmodified row pairs Yes with NotAsked
// because no prompt appears for that answer to be used.
INSTANTIATE_TEST_SUITE_P(
    Table, ClosePromptTest,
    testing::Values(CloseCase{"unmodifiedClosesWithoutAsking", false, Yes, SaveOutcome::NotAsked, true},
                    CloseCase{"yesAndSavedCloses", true, Yes, SaveOutcome::Written, true},
                    CloseCase{"yesButSaveDialogCancelledStays", true, Yes, SaveOutcome::DialogCancelled, false},
                    CloseCase{"yesButWriteFailsStays", true, Yes, SaveOutcome::WriteFails, false},
                    CloseCase{"noClosesWithoutSaving", true, No, SaveOutcome::NotAsked, true},
                    CloseCase{"cancelStays", true, Cancel, SaveOutcome::NotAsked, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Exit reaches the same prompt as closing the window: answering Cancel leaves exactly one box and
// the window still visible.
TEST_F(FileCommandsTest, ExitRunsTheClosePrompt)
{
    start();
    type(QStringLiteral("x"));
    answers = {Cancel};
    frm->action(QStringLiteral("actExit"))->trigger();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(frm->isVisible());
}

// --- Save and save as -------------------------------------------------------------------------

TEST_F(FileCommandsTest, SaveWithoutANameAsksWithTheBookDialogAndCancelKeepsTheBookModified)
{
    // No save answer is queued, so the dialog comes back empty; the checks then show it was set up
    // with the book's defaults and that the book stays modified and nameless.
    start();
    type(QStringLiteral("x"));
    frm->action(QStringLiteral("rvActionSave1"))->trigger();

    ASSERT_EQ(saveAsked.size(), 1);
    EXPECT_EQ(saveAsked[0].fileName(), QStringLiteral("default"));
    EXPECT_EQ(saveAsked[0].defaultExt(), QStringLiteral("qvb"));
    EXPECT_EQ(saveAsked[0].filter(), kBookFilter);
    EXPECT_TRUE(frm->openBook().isModified());
    EXPECT_TRUE(frm->openBook().bookFileName.isEmpty());
}

TEST_F(FileCommandsTest, SaveWithANameWritesWithoutAskingAndSaveAsAlwaysAsks)
{
    start();
    // The answer lacks an extension, and the stored name below ends in .qvb.
    saveAnswer = path(QStringLiteral("first"));  // the dialog adds the default extension
    frm->rvActionSave1Execute();
    EXPECT_EQ(frm->openBook().bookFileName, path(QStringLiteral("first.qvb")));
    EXPECT_FALSE(frm->openBook().isModified());

    type(QStringLiteral("x"));
    // No second dialog: the name from the first save is reused, and writing it clears the modified
    // flag.
    frm->rvActionSave1Execute();
    EXPECT_EQ(saveAsked.size(), 1);
    EXPECT_FALSE(frm->openBook().isModified());

    saveAnswer = path(QStringLiteral("second.qvb"));
    // Save As asks even though the book has a name, raising the count to 2.
    frm->rvActionSaveAs1Execute();
    EXPECT_EQ(saveAsked.size(), 2);
    EXPECT_EQ(frm->openBook().bookFileName, path(QStringLiteral("second.qvb")));
    // Nothing changed between the last save and Save As, so both files match byte for byte.
    EXPECT_EQ(fileBytes(path(QStringLiteral("first.qvb"))), fileBytes(path(QStringLiteral("second.qvb"))));
}

// A failed write shows one critical box and leaves the modified flag set.
TEST_F(FileCommandsTest, AFailedSaveShowsTheErrorAndKeepsTheBookModified)
{
    start();
    type(QStringLiteral("x"));
    saveAnswer = missingFolderPath();
    frm->action(QStringLiteral("rvActionSave1"))->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(frm->openBook().isModified());
}

// --- A book file changed by someone else ------------------------------------------------------

// How the book's file changes behind the studio's back after it was opened.
struct ChangeCase {
    const char *name;
    std::function<void(const QString &file)> change;
    friend void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }
};

// Sets both access and modification time to the given whole second; AT_FDCWD resolves a relative
// path from the current directory. An ASSERT here returns only from this helper, not from the
// calling test.
void setModified(const QString &file, qint64 seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

// Each change keeps some of the cues a check could rely on, length, time or bytes, unchanged, and
// the test below expects the change to be noticed all the same.
const QList<ChangeCase> kChanges = {
    // Another studio saves: a new file renamed over the old one, with other contents.
    {"another studio saved", [](const QString &file) { saveBookFile(file, numberedBook({0, 0})); }},
    // Rewritten in place, same length, same time: only what the contents are tells it apart,
    // and the studio does not read it; the time is what an editor sets.
    {"rewritten in place",
     [](const QString &file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         // Seeking to the last byte and writing one byte replaces it instead of appending, so the
         // size does not change.
         f.seek(f.size() - 1);
         f.write("!");
         f.close();
         // The time is then set to a fixed value.
         setModified(file, 1'000'000'000);
     }},
    // Replaced by a copy with the same bytes and the same time: another file all the same.
    {"replaced by a copy",
     [](const QString &file) {
         // A copy with the original's bytes gets the original's modification time to the
         // nanosecond through st_mtim and is renamed over it, so a new file takes the old path.
         struct stat st {};
         ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
         const QString copy = file + QStringLiteral(".copy");
         ASSERT_TRUE(QFile::copy(file, copy));
         const timespec times[2] = {st.st_mtim, st.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
         ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file).constData()), 0);
     }},
    {"grown at the end",
     [](const QString &file) {
         // The original time is read first and restored after the one-byte append, so only the
         // length differs.
         struct stat st {};
         ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::Append));
         f.write("x");
         f.close();
         const timespec times[2] = {st.st_mtim, st.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
     }},
};

class ChangedOnDiskTest : public FileCommandsTest, public testing::WithParamInterface<ChangeCase> {};

// Saving over the changed file asks first; only "Yes" overwrites it, anything else keeps both
// the file as the other program left it and the book modified.
TEST_P(ChangedOnDiskTest, SavingOverItAsksAndOnlyYesOverwrites)
{
    // Each pass rewrites the file and starts the studio on it again, so one answer's outcome does
    // not reach the next.
    const QString file = writeBook(QStringLiteral("shared.qvb"), numberedBook({0}));
    // Ok is not among the prompt's buttons Yes | No; it stands for any answer other than Yes,
    // which must not overwrite.
    for (const auto answer : {No, QMessageBox::Ok, Yes}) {
        SCOPED_TRACE(int(answer));
        saveBookFile(file, numberedBook({0}));
        start({file});
        type(QStringLiteral("mine "));
        // The change comes after the book was opened and typed into, so the file no longer matches
        // what the studio read.
        GetParam().change(file);
        // The other program's bytes, kept to check that a declined save leaves them untouched.
        const QByteArray theirs = fileBytes(file);
        // Boxes from earlier passes are dropped so the count below covers only this save.
        boxes.clear();
        answers = {answer};
        frm->action(QStringLiteral("rvActionSave1"))->trigger();

        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, text::studio::bookFileChangedQuestion.arg(file));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Quirevane"));
        EXPECT_EQ(boxes[0].buttons, Yes | No);
        // Only Yes writes, so only Yes clears the modified flag.
        EXPECT_EQ(frm->openBook().isModified(), answer != Yes);
        if (answer == Yes)
            EXPECT_EQ(plainText(loadBookFile(file, {}).chapters[0].content), QStringLiteral("mine Текст 0"));
        else
            EXPECT_EQ(fileBytes(file), theirs);
        // Cleared so this pass's modified book is not carried into the next one.
        frm->openBook().setModified(false);
    }
}

// Blanks in the case names become underscores, since googletest allows only letters, digits and
// underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(Table, ChangedOnDiskTest, testing::ValuesIn(kChanges),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Two saves of the studio's own in a row must not trip the change check, and a file removed since
// the last save is simply written again.
TEST_F(FileCommandsTest, TheStudiosOwnSavesAndAnUntouchedFileAskNothing)
{
    const QString file = writeBook(QStringLiteral("own.qvb"), numberedBook({0}));
    start({file});
    for (const QString &typed : {QStringLiteral("a"), QStringLiteral("b")}) {
        type(typed);
        frm->rvActionSave1Execute();
    }
    // Gone since: saving makes it again, as nothing of anyone's is lost.
    QFile::remove(file);
    type(QStringLiteral("c"));
    frm->rvActionSave1Execute();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(frm->openBook().isModified());
    // The letters typed over the three saves add up ahead of chapter 0's "Текст 0" as "abc".
    EXPECT_EQ(plainText(loadBookFile(file, {}).chapters[0].content), QStringLiteral("abcТекст 0"));
}

// Closing with a save that the author then declines to write over the changed file keeps the
// window open with the book modified.
TEST_F(FileCommandsTest, DecliningToOverwriteAtCloseKeepsTheStudioOpen)
{
    const QString file = writeBook(QStringLiteral("closing.qvb"), numberedBook({0}));
    start({file});
    type(QStringLiteral("x"));
    saveBookFile(file, numberedBook({0, 0}));
    // Yes answers the close prompt, No the overwrite question that follows, so two boxes show.
    answers = {Yes, No};
    EXPECT_FALSE(frm->close());
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].text, text::studio::bookFileChangedQuestion.arg(file));
    EXPECT_TRUE(frm->openBook().isModified());
    // The file still holds the two chapters saveBookFile wrote behind the studio's back.
    EXPECT_EQ(loadBookFile(file, {}).chapters.size(), 2);
}

TEST_F(FileCommandsTest, TheClosePromptOffersTheBookDialogAfterAnotherCommandChangedIt)
{
    start();
    // An export is assumed to leave the shared save dialog set for PDF; the close prompt's save
    // must reset extension, filter and name to the book's.
    frm->saveDialog().setDefaultExt(QStringLiteral("pdf"));  // as an export leaves it
    frm->saveDialog().setFilter(QStringLiteral("PDF|*.pdf"));
    frm->saveDialog().setFileName(QStringLiteral("export.pdf"));
    type(QStringLiteral("x"));
    answers = {Yes};
    frm->close();

    ASSERT_EQ(saveAsked.size(), 1);
    EXPECT_EQ(saveAsked[0].defaultExt(), QStringLiteral("qvb"));
    EXPECT_EQ(saveAsked[0].filter(), kBookFilter);
    EXPECT_EQ(saveAsked[0].fileName(), QStringLiteral("default"));
}

TEST_F(FileCommandsTest, TheDialogsKeepWhatTheLastCommandLeft)
{
    const QString book = writeBook(QStringLiteral("kept.qvb"), numberedBook({0}));
    start();
    openAnswer = book;
    frm->rvActionOpen1Execute();
    frm->rvActionOpen1Execute();
    // The open dialog is shown twice; the second showing must keep the chosen file and the book's
    // settings, with FileMustExist set.
    ASSERT_EQ(openAsked.size(), 2);
    EXPECT_EQ(openAsked[1].fileName(), book);  // the name field keeps its last value
    EXPECT_EQ(openAsked[1].defaultExt(), QStringLiteral("qvb"));
    EXPECT_EQ(openAsked[1].filter(), kBookFilter);
    EXPECT_TRUE(openAsked[1].options().testFlag(FileDialogState::Option::FileMustExist));

    saveAnswer = path(QStringLiteral("as.qvb"));
    // After Save As the save dialog keeps the chosen name, the book filter and extension, and the
    // overwrite prompt.
    frm->rvActionSaveAs1Execute();
    EXPECT_EQ(frm->saveDialog().fileName(), path(QStringLiteral("as.qvb")));
    EXPECT_EQ(frm->saveDialog().filter(), kBookFilter);
    EXPECT_EQ(frm->saveDialog().defaultExt(), QStringLiteral("qvb"));
    EXPECT_TRUE(frm->saveDialog().options().testFlag(FileDialogState::Option::OverwritePrompt));
}

// --- Open -------------------------------------------------------------------------------------

TEST_F(FileCommandsTest, OpenShowsTheBookAndItsSettings)
{
    BookSettings settings;
    settings.infTitle = QStringLiteral("Открытая");
    settings.mrgTop = 25;
    // The list numberedBook gets gives five chapters, whose ids run 0 to 4; the tree below has two
    // top rows, for the two zeros, and "Глава 2" sits three rows deep, under chapter 1.
    const QString book = writeBook(QStringLiteral("open.qvb"), numberedBook({0, 1, 2, 1, 0}, settings));
    start();
    type(QStringLiteral("x"));
    // Typing made the book modified, so opening first asks about saving; No discards it.
    answers = {No};
    openAnswer = book;
    frm->rvActionOpen1Execute();

    EXPECT_EQ(frm->openBook().bookFileName, book);
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_EQ(frm->openBook().settings, settings);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Открытая - Quirevane"));
    EXPECT_EQ(frm->openBook().lastRazdel(), 4);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 4);
    const QAbstractItemModel &tree = *frm->chapterTree().model();
    EXPECT_EQ(tree.rowCount(), 2);
    EXPECT_EQ(tree.index(0, 0, tree.index(0, 0, tree.index(0, 0))).data().toString(), QStringLiteral("Глава 2"));
    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
    // The setting mrgTop 25 appears as 2.5 in both page views, a factor of ten between the two.
    EXPECT_DOUBLE_EQ(frm->pageEditor().pageProperties().topMargin, 2.5);
    EXPECT_DOUBLE_EQ(frm->assembledBook().pageProperties().topMargin, 2.5);
}

// A stranger's book titled with markup: the title row and the window title show it as text.
TEST_F(FileCommandsTest, ATitleThatLooksLikeMarkupShowsAsText)
{
    start();
    // Every markup sample is opened as a title in turn; the ribbon must have a label with the
    // exact title text, showing it as plain text, and the window title must match.
    for (const MarkupText &markup : markupTexts(path(QString()))) {
        SCOPED_TRACE(markup.name);
        BookSettings settings;
        settings.infTitle = markup.text;
        openAnswer = writeBook(QStringLiteral("markup.qvb"), numberedBook({0}, settings));
        frm->rvActionOpen1Execute();
        const QString title = markup.text + QStringLiteral(" - Quirevane");
        const QLabel *label = labelHolding(frm->ribbon(), title);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(showsAsText(*label));
        EXPECT_EQ(frm->windowHandle()->title(), title);
    }
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogChangesNothing)
{
    start();
    type(QStringLiteral("x"));
    // No answers the save prompt and no open answer is queued, so the dialog comes back empty and
    // the typed "x" stays.
    answers = {No};
    frm->rvActionOpen1Execute();
    EXPECT_TRUE(frm->openBook().isModified());
    EXPECT_EQ(shownText(), QStringLiteral("x"));
}

// The book file is read whole before anything changes: a broken file leaves the open book, its
// name and its settings as they were, so a later save still goes to the right file.
TEST_F(FileCommandsTest, AFailedOpenKeepsThePreviousBookItsFileNameAndSettings)
{
    BookSettings settings;
    settings.infTitle = QStringLiteral("Первая");
    const QString good = writeBook(QStringLiteral("good.qvb"), numberedBook({0, 0}, settings));
    QFile broken(path(QStringLiteral("broken.qvb")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\x02\x00\x00\x00{\x00}\x00", 8));  // a header without its formula array
    broken.close();
    start({good});
    // Chapter 1 is made current so the test can check the failed open keeps that choice, "Текст 1"
    // on show.
    clickChapter(1);
    // A snapshot of every chapter slot, compared after the failed open.
    const QList<QByteArray> slotsBefore = slotContents(frm->openBook());

    openAnswer = path(QStringLiteral("broken.qvb"));
    frm->action(QStringLiteral("rvActionOpen1"))->trigger();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(frm->openBook().bookFileName, good);
    EXPECT_EQ(frm->openBook().settings, settings);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Первая - Quirevane"));
    EXPECT_EQ(slotContents(frm->openBook()), slotsBefore);
    EXPECT_EQ(frm->openBook().curRazdel(), 1);
    EXPECT_EQ(treeNodes(frm->chapterTree()).size(), 2);
    EXPECT_EQ(shownText(), QStringLiteral("Текст 1"));
}

// --- New book ---------------------------------------------------------------------------------

TEST_F(FileCommandsTest, NewBookHasOneEmptyChapterKeepsTheSettingsAndForgetsTheFileName)
{
    BookSettings settings;
    settings.infAuthor = QStringLiteral("Автор");
    const QString opened = writeBook(QStringLiteral("opened.qvb"), numberedBook({0, 1}, settings));
    const QByteArray openedBytes = fileBytes(opened);
    start({opened});
    frm->action(QStringLiteral("rvActionNew1"))->trigger();

    // The new book has one chapter titled "Новий розділ" with id 0, and the chapter counters start
    // again from 0.
    ASSERT_EQ(treeNodes(frm->chapterTree()).size(), 1);
    EXPECT_EQ(frm->chapterTree().currentIndex().data().toString(), QStringLiteral("Новий розділ"));
    EXPECT_EQ(frm->chapterTree().currentIndex().data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(frm->openBook().lastRazdel(), 0);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 0);
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    // Slot 1 held the opened book's second chapter and must now be empty.
    EXPECT_TRUE(frm->openBook().content(1).isEmpty());
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(frm->openBook().settings, settings);

    // The next save asks for a name instead of writing the empty book over the opened file.
    type(QStringLiteral("new"));
    frm->rvActionSave1Execute();
    EXPECT_EQ(saveAsked.size(), 1);
    // The opened file's bytes are unchanged, since the save went to the dialog rather than the old
    // name.
    EXPECT_EQ(fileBytes(opened), openedBytes);
}

enum class Command { New, Open };

// One row of the discard table: the command, the answer to the save prompt, whether the command
// goes on to replace the book, and whether unsaved.qvb gets written.
struct DiscardCase {
    const char *name;
    Command command;
    QMessageBox::StandardButton answer;
    bool proceeds;
    bool saved;
    friend void PrintTo(const DiscardCase &c, std::ostream *os) { *os << c.name; }
};

class DiscardPromptTest : public FileCommandsTest, public testing::WithParamInterface<DiscardCase> {};

// New book and open replace the book: a modified one is first offered for saving.
TEST_P(DiscardPromptTest, ReplacingAModifiedBookAsksFirst)
{
    const DiscardCase &c = GetParam();
    const QString other = writeBook(QStringLiteral("other.qvb"), numberedBook({0}));
    start();
    type(QStringLiteral("unsaved"));
    answers = {c.answer};
    saveAnswer = path(QStringLiteral("unsaved.qvb"));
    openAnswer = other;
    if (c.command == Command::New)
        frm->rvActionNew1Execute();
    else
        frm->rvActionOpen1Execute();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Файл был изменен. Сохранить изменения?"));
    EXPECT_EQ(QFile::exists(path(QStringLiteral("unsaved.qvb"))), c.saved);
    // Only an Open that goes on shows the open dialog; New never asks for a file.
    EXPECT_EQ(openAsked.size(), c.command == Command::Open && c.proceeds ? 1 : 0);
    // Cancel leaves the typed text on show; No and Yes replace it.
    EXPECT_EQ(shownText() == QStringLiteral("unsaved"), !c.proceeds);
    if (c.saved) {
        EXPECT_EQ(plainText(loadBookFile(path(QStringLiteral("unsaved.qvb")), {}).chapters[0].content),
                  QStringLiteral("unsaved"));
    }
}

// Yes is the only answer that saves; No and Yes both let the command go on.
INSTANTIATE_TEST_SUITE_P(
    Table, DiscardPromptTest,
    testing::Values(DiscardCase{"newCancel", Command::New, Cancel, false, false},
                    DiscardCase{"newNo", Command::New, No, true, false},
                    DiscardCase{"newYes", Command::New, Yes, true, true},
                    DiscardCase{"openCancel", Command::Open, Cancel, false, false},
                    DiscardCase{"openNo", Command::Open, No, true, false},
                    DiscardCase{"openYes", Command::Open, Yes, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
