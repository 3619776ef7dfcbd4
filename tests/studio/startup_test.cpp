// Start-up of the studio: the default book, the temporary folder, "readme.rvf" beside the
// program, and the book named on the command line.

#include "studiotesting.h"

#include "platform/core/workfolder.h"
#include "platform/ui/pageeditor.h"
#include "platform/ui/ribbon.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <ostream>

using namespace qv;
using namespace qv::test;

namespace {

using StartupTest = StudioTest;

// With no arguments the book has one chapter, selected in the tree, whose UserRole value is 0. All
// three counters are 0, and the settings equal a default BookSettings.
TEST_F(StartupTest, WithoutArgumentsTheDefaultBookIsOpen)
{
    start();
    ASSERT_EQ(treeNodes(frm->chapterTree()).size(), 1);
    const QModelIndex node = treeNodes(frm->chapterTree())[0];
    EXPECT_EQ(node.data().toString(), QStringLiteral("Новый раздел"));
    EXPECT_EQ(node.data(Qt::UserRole).toInt(), 0);
    EXPECT_EQ(frm->chapterTree().currentIndex(), node);
    EXPECT_EQ(frm->openBook().lastRazdel(), 0);
    EXPECT_EQ(frm->openBook().maxRazdelId(), 0);
    EXPECT_EQ(frm->openBook().curRazdel(), 0);
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(frm->openBook().settings, BookSettings());
    EXPECT_EQ(frm->ribbon().documentName(), QStringLiteral("Без названия"));
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Без названия - Quirevane"));
    EXPECT_TRUE(frm->openBook().bookFileName.isEmpty());
    EXPECT_FALSE(frm->openBook().isModified());

    EXPECT_TRUE(frm->close());  // nothing to save: no question
    EXPECT_TRUE(boxes.isEmpty());
}

// The folder is removed first, so the test sees start() create it rather than find one left by an
// earlier run.
TEST_F(StartupTest, TheTemporaryFolderIsCreatedUnderTheTemporaryDirectory)
{
    const QString folder = QDir(userTempFolder()).filePath(QStringLiteral("QVMS"));
    QDir(folder).removeRecursively();
    start();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Resetting frm destroys the first main window before the second is created, so two studios
    // never exist at once.
    frm.reset();
    start();  // an existing folder is fine
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The file name holds a blank. Passing it as the two arguments ".../my" and "book.qvb" only finds
// the file if start-up joins them with one blank, giving the path writeBook returned.
TEST_F(StartupTest, CommandLineArgumentsAreJoinedWithSingleBlanks)
{
    const QString file = writeBook(QStringLiteral("my book.qvb"), numberedBook({0, 1}));
    start({path(QStringLiteral("my")), QStringLiteral("book.qvb")});

    EXPECT_EQ(frm->openBook().bookFileName, file);
    EXPECT_EQ(treeNodes(frm->chapterTree()).size(), 2);
    EXPECT_EQ(shownText(), QStringLiteral("Текст 0"));
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_TRUE(boxes.isEmpty());
}

// A stored mrgLeft of 35 shows in the editor as a left margin of 3.5, numbFormat 1 becomes the A5
// page format, and infTitle replaces "Без названия" in the window title.
TEST_F(StartupTest, CommandLineBookAppliesItsPageSettings)
{
    BookSettings settings;
    settings.mrgLeft = 35;
    settings.numbFormat = 1;
    settings.infTitle = QStringLiteral("Записки");
    start({writeBook(QStringLiteral("b.qvb"), numberedBook({0}, settings))});

    EXPECT_DOUBLE_EQ(frm->pageEditor().pageProperties().leftMargin, 3.5);
    EXPECT_EQ(frm->assembledBook().pageProperties().pageFormat, PageProperties::Format::A5);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Записки - Quirevane"));
}

// name is what gtest prints and what the name generator turns into the test's suffix. folder is
// where readme.rvf is written.
struct ReadmePlace {
    const char *name;
    const char *folder;  // relative to the program's folder
    friend void PrintTo(const ReadmePlace &c, std::ostream *os) { *os << c.name; }
};

class ReadmeTest : public StudioTest, public testing::WithParamInterface<ReadmePlace> {};

// Wherever the readme lies, the editor and chapter 0's stored content end up empty and the book
// stays unmodified.
TEST_P(ReadmeTest, ReadmeIsReplacedByChapterZeroOnceStartUpHasFinished)
{
    const QString dir = QDir(programDir()).filePath(QString::fromLatin1(GetParam().folder));
    // Because programDir is program/bin inside the test folder, ".." is program and "../.." is the
    // test folder itself. For "." mkpath finds the folder the fixture already made.
    QDir().mkpath(dir);
    QFile readme(QDir(dir).filePath(QStringLiteral("readme.rvf")));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write(chapterContent(QStringLiteral("Прочти меня")));
    readme.close();

    start();
    EXPECT_EQ(shownText(), QString());
    EXPECT_FALSE(frm->openBook().isModified());
    EXPECT_TRUE(plainText(frm->openBook().content(0)).isEmpty());
}

// The generator gives names such as
// Places/ReadmeTest.ReadmeIsReplacedByChapterZeroOnceStartUpHasFinished/oneUp.
INSTANTIATE_TEST_SUITE_P(Places, ReadmeTest,
                         testing::Values(ReadmePlace{"besideTheProgram", "."}, ReadmePlace{"oneUp", ".."},
                                         ReadmePlace{"twoUp", "../.."}),
                         [](const auto &info) { return std::string(info.param.name); });

// A command-line book that cannot be read: its message is shown, and the studio goes on with the
// default book showing chapter 0, not the readme text, and no file name to save over.
TEST_F(StartupTest, FailedCommandLineOpenStillShowsChapterZero)
{
    // The readme lies beside the program, so the editor would show "Прочти меня" if the failed
    // open fell back to the readme text.
    QFile readme(QDir(programDir()).filePath(QStringLiteral("readme.rvf")));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write(chapterContent(QStringLiteral("Прочти меня")));
    readme.close();
    QFile broken(path(QStringLiteral("broken.qvb")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\x40\x00\x00\x00{", 5));  // a header longer than the file
    broken.close();

    start({path(QStringLiteral("broken.qvb"))});
    // The only box is the failure message, critical and captioned with the display name the
    // fixture set.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Quirevane"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(treeNodes(frm->chapterTree()).size(), 1);
    EXPECT_TRUE(frm->openBook().bookFileName.isEmpty());

    // The typed letter shows up in chapter 0's stored content without an explicit store, which
    // shows the editor is bound to the default book's chapter 0.
    type(QStringLiteral("a"));
    EXPECT_EQ(plainText(frm->openBook().content(0)), QStringLiteral("a"));
    // With no save answer the save dialog acts as Cancel, so the save ends once the dialog has
    // been asked.
    saveAnswer.reset();
    frm->rvActionSave1Execute();
    EXPECT_EQ(saveAsked.size(), 1);  // asks for a name instead of writing over the broken file
}

// Right arrow changes no text, yet the modified flag is set, so the flag follows key presses, not
// text changes.
TEST_F(StartupTest, EveryKeyInTheEditorMarksTheBookModified)
{
    start();
    QTest::keyClick(&frm->pageEditor(), Qt::Key_Right);
    EXPECT_TRUE(frm->openBook().isModified());
}

} // namespace
