/*
 * Tests writeFileSafely, which hands a ByteSink to a producer callback and replaces the target
 * only after the producer returns. After each save the tests inspect the folder: the target's
 * bytes and permissions, any symbolic links along the way, and whatever temporary files remain. A
 * failing producer, a loop of links or a target that cannot be written must leave the previous
 * state and no temporary. Temporaries left by killed saves are removed by the next save of the
 * same file, but only those whose names match its pattern and that are older than the saving
 * process.
 */
#include "platform/core/errors.h"
#include "platform/core/safefilewriter.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv;
using qv::test::fileBytes;

namespace {

// Each test gets a fresh QTemporaryDir, and every path is taken inside it, so entries() sees each
// file the writer leaves behind.
class SafeFileWriterTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        writeFileSafely(path, [&](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
    }
    static mode_t permissions(const QString &path)
    {
        struct stat st;
        // Keeps only the permission bits (07777), so the file-type bits stay out of the
        // comparison. Returns 0 when stat fails.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Hidden is included because the writer's temporaries are dot files, such as
    // .book.qvb.0123abcd.tmp.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

TEST_F(SafeFileWriterTest, CreatesANewFileWithTheUsualPermissions)
{
    // umask can only be read by setting it, so it is set to 0 and restored at once. The expected
    // mode is 0666 with the mask's bits cleared: 0644 under umask 022.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    write(path("book.qvb"), "abc");
    EXPECT_EQ(fileBytes(path("book.qvb")), "abc");
    EXPECT_EQ(permissions(path("book.qvb")), 0666 & ~mask);
    // Only the target remains, with no temporary file beside it.
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

TEST_F(SafeFileWriterTest, ReplacesAFileAndKeepsItsPermissions)
{
    // The old contents are longer than the new, so any leftover tail would show in the comparison.
    write(path("book.qvb"), "old contents, longer");
    ASSERT_EQ(::chmod(QFile::encodeName(path("book.qvb")).constData(), 0640), 0);
    write(path("book.qvb"), "new");
    EXPECT_EQ(fileBytes(path("book.qvb")), "new");
    // The replacement keeps the mode of the file it replaces instead of taking the default that
    // umask gives.
    EXPECT_EQ(permissions(path("book.qvb")), 0640u);
}

TEST_F(SafeFileWriterTest, AFailingProducerLeavesThePreviousFileAndNoTemporary)
{
    write(path("book.qvb"), "previous");
    EXPECT_THROW(writeFileSafely(path("book.qvb"),
                                 [](ByteSink &sink) {
                                     // Part of the output reaches the sink before the throw, so
                                     // the test also shows that partial bytes never reach the
                                     // target.
                                     sink.write("partial", 7);
                                     throw Error(QStringLiteral("stop"));
                                 }),
                 Error);
    EXPECT_EQ(fileBytes(path("book.qvb")), "previous");
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

TEST_F(SafeFileWriterTest, ASymbolicLinkStaysALink)
{
    write(path("real.qvb"), "old");
    // Writing through link.qvb must change the bytes of real.qvb, and link.qvb must stay a link
    // rather than become a file.
    ASSERT_TRUE(QFile::link(path("real.qvb"), path("link.qvb")));
    write(path("link.qvb"), "new");
    EXPECT_TRUE(QFileInfo(path("link.qvb")).isSymLink());
    EXPECT_EQ(fileBytes(path("real.qvb")), "new");
}

// Every link of a chain stays as it was; the file at its end gets the bytes, created when the
// chain ends at a name that does not exist yet.
TEST_F(SafeFileWriterTest, AChainOfLinksIsFollowedToTheFileAtItsEnd)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("shelf"));
    struct Case {
        const char *name;
        QList<std::pair<QString, QString>> links;  // link, what it points to
        QString end;
        bool endExists;
    };
    const Case cases[] = {
        {"two links", {{"book.qvb", path("l2")}, {"l2", path("real.qvb")}}, "real.qvb", true},
        {"relative links through a folder",
         {{"book.qvb", "shelf/l2"}, {"shelf/l2", "l3"}, {"shelf/l3", "../real.qvb"}},
         "real.qvb",
         true},
        {"a chain to a new file", {{"book.qvb", "l2"}, {"l2", "shelf/new.qvb"}}, "shelf/new.qvb", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case made, so each case starts with only the shelf folder.
        for (const QString &name : {"book.qvb", "l2", "shelf/l2", "shelf/l3", "real.qvb", "shelf/new.qvb"})
            QFile::remove(path(name));
        // In the new-file case the end is left missing, so the writer has to create it at the end
        // of the chain.
        if (c.endExists)
            write(path(c.end), "old");
        // Relative link targets are resolved from the link's own folder, so shelf/l3 pointing at
        // ../real.qvb reaches real.qvb in the test folder.
        for (const auto &[link, to] : c.links)
            ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(path(link)).constData()), 0);

        write(path("book.qvb"), "new");

        EXPECT_EQ(fileBytes(path(c.end)), "new");
        EXPECT_FALSE(QFileInfo(path(c.end)).isSymLink());
        for (const auto &[link, to] : c.links) {
            // readlink does not add a terminating zero, so the buffer starts zeroed and one byte
            // is held back for the terminator.
            char target[4096] = {};
            ASSERT_GT(::readlink(QFile::encodeName(path(link)).constData(), target, sizeof target - 1), 0) << link.toStdString();
            EXPECT_EQ(QFile::decodeName(target), to);
        }
    }
}

TEST_F(SafeFileWriterTest, ALoopOfLinksFailsAndWritesNothing)
{
    // a.qvb points at b.qvb and b.qvb points back at a.qvb, so following the chain never reaches a
    // file. The writer has to notice this and throw FileError.
    ASSERT_TRUE(QFile::link(path("b.qvb"), path("a.qvb")));
    ASSERT_TRUE(QFile::link(path("a.qvb"), path("b.qvb")));
    EXPECT_THROW(write(path("a.qvb"), "new"), FileError);
    EXPECT_TRUE(entries().isEmpty());  // no temporary file; the two links are not listed as entries
    EXPECT_TRUE(QFileInfo(path("a.qvb")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("b.qvb")).isSymLink());
}

TEST_F(SafeFileWriterTest, TargetsThatCannotBeWrittenFailWithTheirMessage)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    struct Case { const char *name; QString target; QString message; };
    const Case cases[] = {
        {"folder in place of the file", path("folder"), text::core::fileAccessDenied},
        {"missing folder", path("missing/book.qvb"), text::core::fileNotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            write(c.target, "x");
            ADD_FAILURE() << "written";
        } catch (const FileError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // None of the failures left a temporary file; only the folder made for the first case remains.
    EXPECT_EQ(entries(), QStringList{"folder"});
}

TEST_F(SafeFileWriterTest, LeftoversOfKilledSavesGoWithTheNextSaveOfTheSameFile)
{
    write(path("book.qvb"), "old");
    // Writes a file with the given name and moves its modification time an hour into the past or
    // the future. UTIME_OMIT leaves the access time alone, and AT_SYMLINK_NOFOLLOW sets the time
    // on the name itself.
    const auto leave = [&](const QString &name, bool older) {
        write(path(name), "leftover");
        const timespec times[2] = {{0, UTIME_OMIT}, {older ? ::time(nullptr) - 3600 : ::time(nullptr) + 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    // This leftover and the next have eight hex digits and are older than the process, so they
    // match this book's pattern and must go.
    leave(".book.qvb.0123abcd.tmp", true);
    leave(".book.qvb.ffffffff.tmp", true);
    leave(".book.qvb.89abcdef.tmp", false);   // newer than this process: a save still running
    leave(".book.qvb.0123abcg.tmp", true);    // not a tag of ours
    // Nine hex digits instead of eight, so it is not removed.
    leave(".book.qvb.0123abcde.tmp", true);
    leave(".other.qvb.0123abcd.tmp", true);   // another book's
    // The name fits the pattern, but it is a symbolic link to another book's leftover; both the
    // link and its target stay.
    ASSERT_TRUE(QFile::link(path(".other.qvb.0123abcd.tmp"), path(".book.qvb.aaaaaaaa.tmp")));

    write(path("book.qvb"), "new");
    // Of the seven leftovers, only the two older ones with eight-digit tags are gone.
    QStringList kept = entries();
    kept.sort();
    EXPECT_EQ(kept, QStringList({".book.qvb.0123abcde.tmp", ".book.qvb.0123abcg.tmp", ".book.qvb.89abcdef.tmp",
                                 ".book.qvb.aaaaaaaa.tmp", ".other.qvb.0123abcd.tmp", "book.qvb"}));
    EXPECT_EQ(fileBytes(path("book.qvb")), "new");
}

// Saves killed at random points, each followed by a whole save in a new process: the file is
// always one whole version, and no temporary file stays after the save that follows.
TEST_F(SafeFileWriterTest, KilledSavesLeaveTheFileWholeAndTheirLeftoversGoWithTheNextSave)
{
    // Two versions of 2 MiB each (2 << 20 bytes), so a save takes long enough for some kills to
    // land while it is writing.
    const QByteArray versions[] = {QByteArray(2 << 20, 'a'), QByteArray(2 << 20, 'b')};
    write(path("book.qvb"), versions[0]);
    const auto saveInChild = [&](const QByteArray &bytes) {
        // Each save runs in its own forked process, so SIGKILL can stop it at any point with no
        // cleanup. _exit ends the child without running the test framework's exit handlers.
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                write(path("book.qvb"), bytes);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        return child;
    };
    // A fixed seed gives the same kill delays on every run.
    std::mt19937 random(15);
    int leftovers = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const pid_t killed = saveInChild(versions[(round + 1) % 2]);
        ASSERT_GT(killed, 0);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(killed, SIGKILL);
        // Reaps the child, so nothing is still writing into the folder when it is inspected.
        ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
        const QByteArray afterKill = fileBytes(path("book.qvb"));
        EXPECT_TRUE(afterKill == versions[0] || afterKill == versions[1]);
        // Each entry beyond book.qvb is a temporary file that the killed save left behind.
        leftovers += int(entries().size()) - 1;

        ::usleep(30000);  // the next save's process starts after the leftover was last written
        // This save has to remove the leftover, which is older than its own process, and then
        // complete the file.
        const pid_t next = saveInChild(versions[round % 2]);
        int status = -1;
        ASSERT_EQ(::waitpid(next, &status, 0), next);
        // The child exits with 0 only when the write returned without throwing.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(entries(), QStringList{"book.qvb"});
        EXPECT_TRUE(fileBytes(path("book.qvb")) == versions[round % 2]);
    }
    RecordProperty("leftovers", leftovers);  // how many kills landed inside a save
}

} // namespace
