// The studio's two compile commands: what they write, what they start, what they leave alone.
// A stand-in reader program file (a few bytes) stands beside the studio, except in the
// end-to-end test, which compiles the real reader and starts it.

#include "testbook.h"

#include "platform/core/errors.h"
#include "platform/core/workfolder.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resourceblock.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/treeview.h"
#include "reader/chapterview.h"
#include "reader/tform1.h"
#include "studio/compile/readercompiler.h"
#include "studio/window/tfrmmain.h"
#include "tests/support/filebytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

const QByteArray kStandInReader("\x7f" "ELF stand-in reader program, no book");

// The book file the studio writes for the test book with this title.
QByteArray testBook(const QString &title)
{
    // Only the title varies, so two compiled books can be told apart by their bytes; the levels
    // {0, 1, 0} give the tree checked in the end-to-end test, two top-level items with a child
    // under the first.
    BookSettings s;
    s.infTitle = title;
    return bookFile(numberedChapters({0, 1, 0}), s);
}


class CompileCommands : public testing::Test {
protected:
    // The studio with a book of chapters open, the reader program file in `programDir`.
    std::unique_ptr<TfrmMain> studio(const QString &programDir, const QString &title = "Книга")
    {
        // The book is written into m_dir and opened first; the answerer then counts every save
        // dialog shown and returns `answer`, where an empty optional acts as cancelling.
        auto w = std::make_unique<TfrmMain>(QStringList(), programDir);
        w->openBook().bookFileName = writeFile(m_dir.path(), "book.qvb", testBook(title));
        w->Open();
        w->saveDialog().setAnswerer([this](const FileDialogState &) -> std::optional<QString> {
            ++dialogs;
            return answer;
        });
        return w;
    }
    QString standInProgramDir()
    {
        // Puts the program bytes under the file name the compiler looks for, with mode 0755, and
        // returns m_dir so the studio finds them there.
        replaceProgramFile(QDir(m_dir.path()).filePath(text::compile::readerProgramFileName), kStandInReader, 0755);
        return m_dir.path();
    }
    QString target(const QString &name = "book.exe") const { return QDir(m_dir.path()).filePath(name); }
    static QByteArray compiledWith(const QByteArray &program, const QByteArray &book)
    {
        // The expected output is the program bytes unchanged, followed by the block from
        // encodeResourceBlock for that program length, with one RCDATA entry named qvm_info
        // holding the book and its chapterContentCuts.
        return program + encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, book, chapterContentCuts(book)}});
    }

    OwnTempPath m_temp;
    QTemporaryDir m_dir;
    std::optional<QString> answer;
    int dialogs = 0;
    QStringList started;
    QStringList messages;
    // For the fixture's lifetime, starting a reader only records its path in `started`, in order,
    // instead of running it.
    ReaderCompiler::StartOverride m_start{[this](const QString &p) { started << p; }};
    // Every message box is answered Ok at once and its text is recorded, so a test can check that
    // no error was shown.
    MessageBoxAnswerer m_messages{[this](const MessageBoxRequest &r) {
        messages << r.text;
        return QMessageBox::Ok;
    }};
};

} // namespace

TEST_F(CompileCommands, ACompiledReaderIsTheReaderProgramPlusItsBook)
{
    const auto w = studio(standInProgramDir());
    answer = target();
    w->action("rvActionExportEXE")->trigger();

    // The temporary book is read back and must equal testBook's output; the target must then be
    // exactly the program plus that book, and only the target is started.
    const QByteArray book = fileBytes(ReaderCompiler::temporaryBookFile());
    EXPECT_EQ(book, testBook("Книга"));
    EXPECT_EQ(fileBytes(target()), compiledWith(kStandInReader, book));
    EXPECT_EQ(started, QStringList{target()});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(CompileCommands, CompilingOntoAnEarlierCompiledReaderLeavesOneBlockWithTheNewBook)
{
    const QString dir = standInProgramDir();
    answer = target();
    // Each compile gets its own studio with a different title; the result must equal a fresh
    // compile of the second book alone, with no block from the first one left behind.
    studio(dir, "Первая")->action("rvActionExportEXE")->trigger();
    studio(dir, "Вторая")->action("rvActionExportEXE")->trigger();

    EXPECT_EQ(fileBytes(target()), compiledWith(kStandInReader, testBook("Вторая")));
}

TEST_F(CompileCommands, CancellingLeavesAFreshTemporaryBookAndNothingElse)
{
    const auto w = studio(standInProgramDir());
    // The flag shows that cancelling neither saves the book nor clears its modified state; the
    // temporary book is still written before the dialog, and the dialog keeps the exe filter,
    // extension and default name.
    w->openBook().setModified(true);
    answer.reset();
    w->action("rvActionExportEXE")->trigger();

    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(QFile::exists(ReaderCompiler::temporaryBookFile()));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(w->openBook().isModified());
    EXPECT_EQ(w->saveDialog().filter(), "Исполняемые файлы (*.exe)|*.exe");
    EXPECT_EQ(w->saveDialog().defaultExt(), "exe");
    EXPECT_EQ(w->saveDialog().fileName(), "default");
}

TEST_F(CompileCommands, TheDialogKeepsTheCompileSettingsAndTheBookItsFlag)
{
    const auto w = studio(standInProgramDir());
    answer = target();
    // Both flag values are tried, and Action5 runs after each compile, so the compile settings
    // must survive it and neither command may change the flag or the book's file name.
    for (const bool modified : {false, true}) {
        w->openBook().setModified(modified);
        w->action("rvActionExportEXE")->trigger();
        EXPECT_EQ(w->openBook().isModified(), modified);
        EXPECT_EQ(w->saveDialog().filter(), "Исполняемые файлы (*.exe)|*.exe");
        EXPECT_EQ(w->saveDialog().defaultExt(), "exe");
        w->action("Action5")->trigger();
        EXPECT_EQ(w->openBook().isModified(), modified);
    }
    EXPECT_EQ(w->openBook().bookFileName, QDir(m_dir.path()).filePath("book.qvb"));
}

TEST_F(CompileCommands, OpenInReaderShowsNoDialogAndStartsTheTemporaryCopy)
{
    const auto w = studio(standInProgramDir());
    // No compile sets this filter, so it staying shows that Action5 neither configures nor opens
    // the save dialog.
    w->saveDialog().setFilter("untouched");
    w->action("Action5")->trigger();

    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(w->saveDialog().filter(), "untouched");
    // The copy is QVMR inside QVMS under the user temp folder, and it holds the program plus
    // whatever temporary book the command wrote.
    EXPECT_EQ(ReaderCompiler::temporaryReaderCopy(), QDir(userTempFolder()).filePath("QVMS/QVMR"));
    EXPECT_EQ(fileBytes(ReaderCompiler::temporaryReaderCopy()),
              compiledWith(kStandInReader, fileBytes(ReaderCompiler::temporaryBookFile())));
    EXPECT_EQ(started, QStringList{ReaderCompiler::temporaryReaderCopy()});
}

TEST_F(CompileCommands, AMissingReaderProgramShowsTheErrorAndLeavesAnOldTargetAlone)
{
    // The program folder is empty, so the reader program file is missing and the expected message
    // carries system error code 2.
    QTemporaryDir emptyProgramDir;
    const auto w = studio(emptyProgramDir.path());
    const QByteArray old = compiledWith(kStandInReader, "an old book");
    // old.exe already holds a compiled reader; trying both a new and an existing target shows that
    // the error creates nothing and leaves the old bytes as they were.
    replaceProgramFile(target("old.exe"), old, 0755);

    for (const QString &t : {target("new.exe"), target("old.exe")}) {
        SCOPED_TRACE(t.toStdString());
        messages.clear();
        answer = t;
        w->action("rvActionExportEXE")->trigger();
        EXPECT_EQ(messages, QStringList{"System Error.  Code: 2.\nNo such file or directory."});
    }
    // With the program still missing, Action5 must neither leave a temporary reader copy nor start
    // anything.
    w->action("Action5")->trigger();
    EXPECT_FALSE(QFile::exists(target("new.exe")));
    EXPECT_EQ(fileBytes(target("old.exe")), old);
    EXPECT_FALSE(QFile::exists(ReaderCompiler::temporaryReaderCopy()));
    EXPECT_TRUE(started.isEmpty());
}

// Regression: the folder was made only at start-up, and both commands failed with a bare
// "File not found." once it had been deleted.
TEST_F(CompileCommands, ATemporaryFolderDeletedWhileTheStudioRunsIsMadeAgain)
{
    const auto w = studio(standInProgramDir());
    // The folder is removed before each command, so each command must make it again instead of
    // relying on the one made at start-up.
    QDir(userTempFolder()).removeRecursively();
    answer = target();
    w->action("rvActionExportEXE")->trigger();
    QDir(userTempFolder()).removeRecursively();
    w->action("Action5")->trigger();

    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(fileBytes(ReaderCompiler::temporaryBookFile()), testBook("Книга"));
    EXPECT_EQ(started, QStringList({target(), ReaderCompiler::temporaryReaderCopy()}));
}

// Someone else on the machine plants a link, or a folder of their own, where the temporary
// folder or its files go: the commands refuse by name, write nothing through it, start nothing.
TEST_F(CompileCommands, AnotherUsersLinkOrFolderIsRefusedAndNothingBehindItIsTouched)
{
    // The victim folder holds one file whose content and sibling list are checked after each case,
    // proving that nothing was written, added or removed through a planted link.
    const QString victim = QDir(m_dir.path()).filePath("victim");
    QDir().mkpath(victim);
    const QString letter = writeFile(victim, "letter.txt", "dear diary");
    const QString qvms = QDir(userTempFolder()).filePath("QVMS");
    struct Case {
        const char *name;
        std::function<void()> plant;
        QString message;  // empty: the command goes on, around the planted entry
    };
    const QList<Case> cases = {
        {"QVMS a link", [&] { QFile::link(victim, qvms); }, WorkFolderError(text::core::workFolderIsLinkFormat.arg(qvms)).message()},
        {"tcomp.qvm a link",
         [&] {
             QDir().mkpath(qvms);
             QFile::link(letter, QDir(qvms).filePath("tcomp.qvm"));
         },
         {}},
        {"QVMR a link",
         [&] {
             QDir().mkpath(qvms);
             QFile::link(letter, QDir(qvms).filePath("QVMR"));
         },
         {}},
    };
    const auto w = studio(standInProgramDir());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no QVMS entry: a link left by an earlier case is removed as a
        // file, a folder recursively.
        QFile::remove(qvms);
        QDir(qvms).removeRecursively();
        QDir().mkpath(userTempFolder());
        c.plant();
        messages.clear();
        started.clear();
        w->action("Action5")->trigger();
        // For a link planted in place of a file, the command goes on and replaces the link with a
        // plain file instead of writing through it.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            EXPECT_FALSE(QFileInfo(ReaderCompiler::temporaryBookFile()).isSymLink());
            EXPECT_FALSE(QFileInfo(ReaderCompiler::temporaryReaderCopy()).isSymLink());
        } else {
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_TRUE(started.isEmpty());
        }
        EXPECT_EQ(fileBytes(letter), "dear diary");
        EXPECT_EQ(QDir(victim).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"letter.txt"});
    }

    QFile::remove(qvms);
    QDir(qvms).removeRecursively();
    QDir().mkpath(qvms);
    messages.clear();
    started.clear();
    answer = target();
    {
        // Within this scope the work folder's owner is reported as a user id other than the
        // effective one, so both commands must refuse the folder itself, the compile before its
        // save dialog appears.
        WorkFolderOwner someoneElse([] { return ::geteuid() + 1; });
        w->action("rvActionExportEXE")->trigger();
        w->action("Action5")->trigger();
    }
    // Both commands show the same foreign-folder message, which ends with the how-to-go-on text,
    // and the QVMS folder stays empty.
    EXPECT_EQ(messages,
              QStringList(2, WorkFolderError(text::core::workFolderForeignFormat.arg(userTempFolder())).message()));
    EXPECT_TRUE(messages[0].endsWith(text::core::workFolderHowToGoOn));
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(QDir(qvms).isEmpty());
}

TEST_F(CompileCommands, AnUnreadableTemporaryBookShowsTheOpenErrorAndStartsNothing)
{
    // The compiler is used directly, without a studio, with QVMS present but no temporary book in
    // it, so opening the book must fail after the program was already copied to the target.
    const ReaderCompiler compiler(standInProgramDir());
    QDir().mkpath(QDir(userTempFolder()).filePath("QVMS"));
    try {
        compiler.compileAndStart(target());
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(ReaderCompiler::temporaryBookFile())))
            << e.message().toStdString();
    }
    EXPECT_EQ(fileBytes(target()), kStandInReader);  // what the copy gave it, and no book
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(CompileCommands, TheCompiledReaderRunsAndShowsTheBook)
{
    // The reader built beside the tests is used, and the build folder serves as the program
    // folder, so the real reader program is compiled with the book.
    const QString reader = QStringLiteral(QV_BUILD_DIR "/quirelume");
    ASSERT_TRUE(QFile::exists(reader));
    const auto w = studio(QStringLiteral(QV_BUILD_DIR));
    answer = target("book.exe");
    w->action("rvActionExportEXE")->trigger();
    ASSERT_EQ(started, QStringList{target("book.exe")});

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the reader open its window without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(started.front(), {});
    ASSERT_TRUE(process.waitForStarted());
    // It found its book in its own program file: the copy it leaves is the book compiled in.
    const QString copy = QDir(userTempFolder()).filePath("QVMS/1.txt");
    const QByteArray book = fileBytes(ReaderCompiler::temporaryBookFile());
    // The test waits up to 10000 ms for the reader to write 1.txt with the same bytes as the
    // temporary book.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileBytes(copy) == book; }, 10000));
    // Its window is up and stays up.
    EXPECT_FALSE(process.waitForFinished(500)) << "the compiled reader ended: " << process.readAllStandardError().toStdString();
    // The reader keeps running on its own, so it is killed and waited for before the test ends.
    process.kill();
    process.waitForFinished();

    // A TForm1 built in this process on the compiled file reads the same embedded book, so its
    // chapter tree, ribbon caption and first chapter text can be checked directly.
    TForm1 compiled(target("book.exe"));
    EXPECT_EQ(compiled.tvContent->topLevelItemCount(), 2);
    EXPECT_EQ(compiled.tvContent->topLevelItem(0)->child(0)->text(0), "Глава 1");
    EXPECT_EQ(compiled.Ribbon1->caption(), "Книга");
    EXPECT_EQ(compiled.rveText->toPlainText(), "Текст главы 0");
}
