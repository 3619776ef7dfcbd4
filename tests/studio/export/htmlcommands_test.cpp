// The HTML site and HTML Help commands of the main window: dialogs as the commands set them,
// cancelling, what is written and opened, the help compiler found, missing, picked, failing
// and compiling for real.

#include "tests/studio/studiotesting.h"
#include "htmltesting.h"

#include "platform/core/workfolder.h"
#include "platform/ui/folderdialog.h"
#include "platform/ui/shellopen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// What follows every refusal of a work folder.
const QString kHowToGoOn = QStringLiteral(
    "\nЧтобы продолжить, создайте папку для временных файлов, доступную только вам, и запустите "
    "программу снова, указав эту папку в переменной окружения TMPDIR "
    "(например: mkdir -m 700 ~/tmp; TMPDIR=~/tmp quirevane).");

class HtmlCommandsTest : public StudioTest {
protected:
    // The help work folder lies in the temporary folder: each test has its own, as tests may
    // run at the same time.
    HtmlCommandsTest()
    {
        QDir().mkpath(path("bin"));
        QDir().mkpath(path("tmp"));
        qputenv("TMPDIR", QFile::encodeName(path("tmp")));
    }
    ~HtmlCommandsTest() override
    {
        qputenv("PATH", m_savedPath);
        qputenv("TMPDIR", m_savedTemp);
    }

    // A book of A, A.1, B with ids 0, 1, 2, opened at start.
    void startWithBook() { start({writeBook(QStringLiteral("book.qvb"), numberedBook({0, 1, 0}))}); }

    // The help compiler is looked for on PATH: only this test's own folder of programs.
    void compilerPathOnly() { qputenv("PATH", QFile::encodeName(path("bin"))); }
    // A program in that folder made of a shell script.
    QString program(const QString &name, const QByteArray &script)
    {
        const QString file = path("bin/" + name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("#!/bin/sh\n" + script + "\n");
        out.close();
        out.setPermissions(out.permissions() | QFile::ExeOwner);
        return file;
    }
    // Starts the help export of the open book to `target` with a compiler on the search path
    // made of `script`.
    void exportHelpWith(const QByteArray &script, const QString &target)
    {
        compilerPathOnly();
        program("chmcmd", script);
        saveAnswer = target;
        frm->action("Action4")->trigger();
    }
    QString helpFolder() const { return userTempFolder() + "/chmDir"; }
    // Lets the timer poll until the compile has been delivered or has failed.
    void waitForDelivery() { QTRY_VERIFY_WITH_TIMEOUT(!frm->isWatchingHelpCompiler(), 20000); }

    QList<QUrl> opened;
    ShellOpenOverride opener{[this](const QUrl &url) { opened << url; }};
    QList<FolderDialogRequest> folderAsked;
    std::optional<QString> folderAnswer;
    FolderDialogAnswerer folderAnswerer{[this](const FolderDialogRequest &request) {
        folderAsked << request;
        return folderAnswer;
    }};

private:
    QByteArray m_savedPath = qgetenv("PATH");
    QByteArray m_savedTemp = qgetenv("TMPDIR");
};

TEST_F(HtmlCommandsTest, CancelledFolderDialogWritesAndOpensNothing)
{
    startWithBook();
    frm->action("rvActionExportHTML")->trigger();
    ASSERT_EQ(folderAsked.size(), 1);
    EXPECT_EQ(folderAsked[0].caption, QStringLiteral("Выберите папку для сохранения файлов HTML"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(HtmlCommandsTest, SiteOfTheOpenBookIsWrittenAndItsFramesetOpened)
{
    startWithBook();
    clickChapter(1);
    type(QStringLiteral("Новое "));
    QDir().mkpath(path("site"));
    folderAnswer = path("site");
    frm->action("rvActionExportHTML")->trigger();

    EXPECT_EQ(filesIn(path("site")), QStringList({"0.html", "1.html", "2.html", "index.html", "menu.html"}));
    EXPECT_EQ(pageText(fileBytes(path("site/1.html"))), QStringLiteral("Новое Текст 1"));
    EXPECT_EQ(pageTitle(fileBytes(path("site/1.html"))), QStringLiteral("Глава 1"));
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(path("site/index.html"))}));
}

TEST_F(HtmlCommandsTest, SiteIntoAFolderThatCannotBeWrittenShowsTheErrorAndOpensNothing)
{
    startWithBook();
    folderAnswer = path("gone");
    frm->action("rvActionExportHTML")->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("File not found."));
    EXPECT_TRUE(opened.isEmpty());
}

// Regression: a chapter page that could not be written went unreported and the site was opened
// as if it were whole.
TEST_F(HtmlCommandsTest, ChapterPageThatCannotBeWrittenIsReportedAndTheSiteNotOpened)
{
    startWithBook();
    QDir().mkpath(path("site/1.html"));  // a folder where the page of chapter 1 goes
    folderAnswer = path("site");
    frm->action("rvActionExportHTML")->trigger();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("File access denied."));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(QFile::exists(path("site/0.html"))) << "what was written before stays";
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HtmlCommandsTest, HelpExportSetsTheSaveDialogAndCancelWritesNothing)
{
    startWithBook();
    frm->saveDialog().setFileName("earlier.qvb");
    frm->action("Action4")->trigger();

    ASSERT_EQ(saveAsked.size(), 1);
    EXPECT_EQ(saveAsked[0].defaultExt(), QStringLiteral("chm"));
    EXPECT_EQ(saveAsked[0].fileName(), QStringLiteral("default"));
    EXPECT_EQ(saveAsked[0].filter(), QStringLiteral("Файлы CHM (*.chm)|*.chm"));
    EXPECT_FALSE(QDir(helpFolder()).exists());
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
    // The settings stay on the dialog for its next user.
    EXPECT_EQ(frm->saveDialog().filter(), QStringLiteral("Файлы CHM (*.chm)|*.chm"));
}

TEST_F(HtmlCommandsTest, CompilerMissingAndDeclinedLeavesTheProjectAndStartsNoTimer)
{
    startWithBook();
    compilerPathOnly();
    QDir().mkpath(helpFolder() + "/old");
    QFile stale(helpFolder() + "/old/99.html");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    saveAnswer = path("help.chm");
    answers = {QMessageBox::No};
    frm->action("Action4")->trigger();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("CHM компилятор не найден. Хотите выбрать его самостоятельно?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quirevane"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(filesIn(helpFolder()), QStringList({"0.html", "1.html", "2.html", "content.hhc", "content.hhp"}));
    EXPECT_FALSE(QDir(helpFolder() + "/old").exists()) << "the folder is emptied first";
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
    EXPECT_TRUE(openAsked.isEmpty());
}

TEST_F(HtmlCommandsTest, WorkFolderThatIsAFileIsNamedAndTheExportStops)
{
    startWithBook();
    compilerPathOnly();
    QDir().mkpath(userTempFolder());
    QFile occupied(helpFolder());  // a file where the work folder belongs
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    saveAnswer = path("help.chm");
    frm->action("Action4")->trigger();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("«%1» не является папкой.").arg(helpFolder()) + kHowToGoOn);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(saveAsked.isEmpty()) << "no target is asked for an export that cannot be made";
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
}

// Regression: another user made the work folder a link to the victim's folder, and the export
// emptied that folder and wrote the help project into it.
TEST_F(HtmlCommandsTest, WorkFolderThatIsALinkOrSomeoneElsesIsRefusedAndNothingInItIsTouched)
{
    startWithBook();
    compilerPathOnly();
    QDir().mkpath(path("victim"));
    QFile letter(path("victim/letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("dear diary");
    letter.close();
    QDir().mkpath(userTempFolder());
    ASSERT_TRUE(QFile::link(path("victim"), helpFolder()));
    saveAnswer = path("help.chm");
    frm->action("Action4")->trigger();
    QFile::remove(helpFolder());
    QDir().mkpath(helpFolder());
    QFile::copy(path("victim/letter.txt"), helpFolder() + "/letter.txt");
    {
        WorkFolderOwner someoneElse([] { return ::geteuid() + 1; });
        frm->action("Action4")->trigger();
    }

    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Папка «%1» является ссылкой. Работать через ссылку во временной папке "
                                            "небезопасно.").arg(helpFolder()) + kHowToGoOn);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Папка «%1» принадлежит другому пользователю. Работать в ней небезопасно.")
                                 .arg(userTempFolder()) + kHowToGoOn);
    EXPECT_TRUE(saveAsked.isEmpty());
    EXPECT_EQ(filesIn(path("victim")), QStringList{"letter.txt"});
    EXPECT_EQ(filesIn(helpFolder()), QStringList{"letter.txt"});
    EXPECT_EQ(fileBytes(path("victim/letter.txt")), QByteArray("dear diary"));
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
}

TEST_F(HtmlCommandsTest, CompilerMissingAndItsChoiceCancelledStartsNothing)
{
    startWithBook();
    compilerPathOnly();
    saveAnswer = path("help.chm");
    answers = {QMessageBox::Yes};
    frm->action("Action4")->trigger();

    ASSERT_EQ(openAsked.size(), 1);
    EXPECT_EQ(openAsked[0].fileName(), QStringLiteral("chmcmd"));
    EXPECT_EQ(openAsked[0].filter(), QStringLiteral("CHM compiler (chmcmd)|chmcmd"));
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
    EXPECT_TRUE(QFile::exists(helpFolder() + "/content.hhp"));
}

TEST_F(HtmlCommandsTest, PickedProgramThatCannotStartIsReportedAndNotPolled)
{
    startWithBook();
    compilerPathOnly();
    saveAnswer = path("help.chm");
    answers = {QMessageBox::Yes, QMessageBox::Ok};
    openAnswer = path("book.qvb");  // not a program
    frm->action("Action4")->trigger();

    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Неверно задано имя папки"));
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Quirevane"));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
    EXPECT_FALSE(frm->isWatchingHelpCompiler());
}

TEST_F(HtmlCommandsTest, PickedCompilerRunsInTheProjectFolderAndItsFileIsDelivered)
{
    startWithBook();
    compilerPathOnly();
    const QString picked = program("mycompiler", "[ \"$1\" = \"$PWD/content.hhp\" ] && printf CHM > temp.chm");
    QFile::rename(picked, path("mycompiler"));  // not on the search path: picked by the author
    saveAnswer = path("help.chm");
    answers = {QMessageBox::Yes};
    openAnswer = path("mycompiler");
    frm->action("Action4")->trigger();
    EXPECT_TRUE(frm->isWatchingHelpCompiler());
    waitForDelivery();

    EXPECT_EQ(fileBytes(path("help.chm")), QByteArray("CHM"));
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(path("help.chm"))}));
}

// Regression: the target was read from the shared save dialog at every tick, so a book saved
// while the compiler ran was overwritten by the help file.
TEST_F(HtmlCommandsTest, HelpFileGoesToTheNameChosenForItWhateverTheDialogHoldsLater)
{
    startWithBook();
    exportHelpWith("printf CHM > temp.chm", path("help.chm"));
    frm->saveDialog().setFileName(path("book.qvb"));  // another command used the dialog meanwhile
    const QByteArray book = fileBytes(path("book.qvb"));
    waitForDelivery();

    EXPECT_EQ(fileBytes(path("help.chm")), QByteArray("CHM"));
    EXPECT_EQ(fileBytes(path("book.qvb")), book);
}

// Regression: a compiler that ended without writing the file was polled for without end.
TEST_F(HtmlCommandsTest, CompilerThatMakesNoFileIsReportedWithItsOutput)
{
    startWithBook();
    exportHelpWith("echo 'Error: no TOC'", path("help.chm"));
    waitForDelivery();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("CHM компилятор не создал файл справки.\nError: no TOC."));
    EXPECT_FALSE(QFile::exists(path("help.chm")));
    EXPECT_TRUE(opened.isEmpty());
}

// Regression: a target that could not be written was retried at every tick without end.
TEST_F(HtmlCommandsTest, TargetThatCannotBeWrittenIsReportedOnce)
{
    startWithBook();
    exportHelpWith("printf CHM > temp.chm", path("nofolder/help.chm"));
    waitForDelivery();

    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("File not found."));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(HtmlCommandsTest, RealCompilerMakesTheHelpFileOfEveryChapter)
{
    const QString chmcmd = QStandardPaths::findExecutable("chmcmd");
    if (chmcmd.isEmpty())
        GTEST_SKIP() << "chmcmd (fp-utils) is not installed";
    BookData book = numberedBook({0, 1, 0});
    book.chapters[1].content = chapterWithPicture(QStringLiteral("Текст 1"), solidPicture({1, 1}, qRgb(0, 128, 0)));
    start({writeBook(QStringLiteral("book.qvb"), book)});
    saveAnswer = path("book.chm");
    frm->action("Action4")->trigger();
    waitForDelivery();

    EXPECT_TRUE(boxes.isEmpty()) << boxes.value(0).text.toStdString();
    const QByteArray chm = fileBytes(path("book.chm"));
    ASSERT_TRUE(chm.startsWith("ITSF")) << "a compiled help file";
    // The compiler took the pages from the contents file and the picture from its page.
    for (const char *name : {"/0.html", "/1.html", "/2.html", "/content.hhc", "/img1_1.png"})
        EXPECT_TRUE(chm.contains(name)) << name;
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(path("book.chm"))}));
}

TEST_F(HtmlCommandsTest, NewExportWhileCompilingRestartsTheCompile)
{
    startWithBook();
    exportHelpWith("exec sleep 30", path("first.chm"));
    EXPECT_TRUE(frm->isWatchingHelpCompiler());
    exportHelpWith("printf SECOND > temp.chm", path("second.chm"));
    waitForDelivery();

    EXPECT_FALSE(QFile::exists(path("first.chm")));
    EXPECT_EQ(fileBytes(path("second.chm")), QByteArray("SECOND"));
}

} // namespace
