// Emptying the help project folder: everything inside goes, the folder stays, nothing outside it
// is touched, and what cannot be done is named.

#include "platform/ui/messagebox.h"
#include "studio/export/clearfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace qv {
namespace {

// Each test gets a fresh temporary directory holding an empty chmDir, and each message box request
// made while the fixture lives is appended to boxes. No box is shown.
class ClearFolderTest : public testing::Test {
protected:
    // Creates or truncates a one-byte file at a path relative to the temporary directory. The
    // parent folder must already exist. A failed open ends only this helper, not the calling test.
    void touch(const QString &name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Path of the folder under test. It is built here, not created.
    QString folder() const { return dir.filePath(QStringLiteral("chmDir")); }

    // chmDir exists before every test body runs. Tests that need it gone or replaced remove it
    // themselves.
    ClearFolderTest() { QDir(dir.path()).mkpath(QStringLiteral("chmDir")); }

    QTemporaryDir dir;
    QList<MessageBoxRequest> boxes;
    // The callback records every request in order and answers Ok, so tests can count the boxes and
    // compare their text, icon and buttons.
    MessageBoxAnswerer answerer{[this](const MessageBoxRequest &r) {
        boxes << r;
        return QMessageBox::Ok;
    }};
};

TEST_F(ClearFolderTest, FilesHiddenFilesAndNestedFoldersGoTheFolderStays)
{
    QDir(folder()).mkpath(QStringLiteral("a/b"));
    touch("chmDir/1.html");
    touch("chmDir/.hidden");
    touch("chmDir/a/2.png");
    touch("chmDir/a/b/3.txt");

    EXPECT_TRUE(clearFolder(folder(), nullptr));
    EXPECT_TRUE(QDir(folder()).exists());
    // Hidden and System make dot-files and special entries count as leftovers. NoDotAndDotDot
    // drops the two entries every directory lists.
    EXPECT_TRUE(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(boxes.isEmpty());
}

// Regression: a link to a folder was followed and the folder it points to was emptied.
TEST_F(ClearFolderTest, LinksAreDeletedNeverFollowed)
{
    QDir(dir.path()).mkpath(QStringLiteral("outside"));
    touch("outside/keep.txt");
    // The three links point to a folder, to a file, and to a path never created. Only the links
    // themselves may go; keep.txt must survive.
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), dir.filePath("chmDir/link")));
    ASSERT_TRUE(QFile::link(dir.filePath("outside/keep.txt"), dir.filePath("chmDir/filelink")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("chmDir/dangling")));

    EXPECT_TRUE(clearFolder(folder(), nullptr));
    EXPECT_TRUE(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
}

// Regression: the folder itself being a link was followed, and the folder it named was emptied.
TEST_F(ClearFolderTest, AFolderThatIsALinkIsNotEnteredAndNothingBehindItGoes)
{
    QDir(dir.path()).mkpath(QStringLiteral("outside"));
    touch("outside/keep.txt");
    // chmDir is removed so the link can take its exact name, which the expected message then
    // repeats.
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), folder()));

    EXPECT_FALSE(clearFolder(folder(), nullptr));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Не могу войти в каталог: ") + folder());
    EXPECT_TRUE(QFile::exists(dir.filePath("outside/keep.txt")));
}

TEST_F(ClearFolderTest, FolderThatCannotBeEnteredIsNamed)
{
    const QString missing = dir.filePath(QStringLiteral("missing"));
    EXPECT_FALSE(clearFolder(missing, nullptr));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Не могу войти в каталог: ") + missing);
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
}

TEST_F(ClearFolderTest, FileThatCannotBeDeletedIsNamedWithoutItsFolder)
{
    // The superuser ignores the missing write bit, so the failure cannot be provoked.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser deletes files from folders without write permission";
    QDir(folder()).mkpath(QStringLiteral("locked"));
    touch("chmDir/locked/stuck.html");
    // Without write permission on locked, stuck.html cannot be unlinked from it. The message
    // carries only the file name, not the locked folder.
    QFile::setPermissions(dir.filePath("chmDir/locked"), QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_FALSE(clearFolder(folder(), nullptr));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Не могу удалить файл: stuck.html"));
    // Write permission is restored so the temporary directory can be removed. It runs only if the
    // assertion above passed.
    QFile::setPermissions(dir.filePath("chmDir/locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace qv
