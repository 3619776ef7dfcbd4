/*
 * Tests workFolder, which returns a named folder inside a per-user folder quirevane-<euid> under
 * the temporary folder. By default it makes both with mode 0700; MissingFolder::Fail and
 * MissingFolder::Leave change what happens to missing ones. Whatever already stands at either path
 * must be a real folder owned by the user. Symbolic links, files and folders of another owner are
 * refused with a WorkFolderError naming that path, while an own folder that others may enter is
 * narrowed to 0700. writeNewFile is tested alongside, and WorkFolderOwner changes the owner uid
 * that workFolder sees for every folder.
 */
#include "platform/core/workfolder.h"

#include "tests/support/filebytes.h"
#include "tests/support/owntemppath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qv;
using qv::test::fileBytes;

namespace {

class WorkFolderTest : public ::testing::Test {
protected:
    QString inTemp(const QString &name) const { return QDir(m_temp.path()).filePath(name); }
    QString userFolder() const { return userTempFolder(); }
    QString qvms() const { return QDir(userFolder()).filePath(QStringLiteral("QVMS")); }

    static mode_t mode(const QString &path)
    {
        struct stat st {};
        // Uses lstat, not stat, so a link reports itself rather than its target. Returns 0 when
        // nothing is at the path.
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A folder outside the work folders that an attack aims at, holding one file.
    QString victim() const
    {
        // The folder is given mode 0755 so that expectVictimUntouched can tell whether anything
        // narrowed it to 0700 through a link.
        const QString dir = inTemp(QStringLiteral("victim"));
        QDir().mkpath(dir);
        write(QDir(dir).filePath("letter.txt"), "dear diary");
        ::chmod(QFile::encodeName(dir).constData(), 0755);
        return dir;
    }
    void expectVictimUntouched() const
    {
        const QString dir = inTemp(QStringLiteral("victim"));
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"letter.txt"});
        EXPECT_EQ(fileBytes(QDir(dir).filePath("letter.txt")), "dear diary");
        EXPECT_EQ(mode(dir) & 07777, 0755u);
    }
    static QString refusal(const QString &name)
    {
        // Returns the error text, or <accepted> when workFolder did not throw, so each test
        // compares one string either way.
        try {
            workFolder(name);
        } catch (const WorkFolderError &e) {
            return e.message();
        }
        return QStringLiteral("<accepted>");
    }

    test::OwnTempPath m_temp;
};

TEST_F(WorkFolderTest, MakesTheUsersFolderAndTheWorkFolderForTheUserAlone)
{
    // The user's folder is named after the effective uid, so users who share the temporary folder
    // get separate folders.
    EXPECT_EQ(workFolder("QVMS"), qvms());
    EXPECT_EQ(userFolder(), inTemp(QStringLiteral("quirevane-%1").arg(::geteuid())));
    // Both levels must be real folders with only the owner's bits set, 0700.
    for (const QString &folder : {userFolder(), qvms()}) {
        EXPECT_TRUE(S_ISDIR(mode(folder))) << folder.toStdString();
        EXPECT_EQ(mode(folder) & 07777, 0700u) << folder.toStdString();
    }
    // Made again when it was deleted while the program runs.
    ASSERT_TRUE(QDir(qvms()).removeRecursively());
    EXPECT_EQ(workFolder("QVMS"), qvms());
    EXPECT_TRUE(QFileInfo(qvms()).isDir());
}

TEST_F(WorkFolderTest, AnOwnFolderThatOthersMayEnterIsNarrowedToTheUser)
{
    // Mode 0777 lets everyone enter. Because the folder is the user's own, workFolder narrows it
    // instead of refusing it.
    QDir().mkpath(qvms());
    ASSERT_EQ(::chmod(QFile::encodeName(qvms()).constData(), 0777), 0);
    workFolder("QVMS");
    EXPECT_EQ(mode(qvms()) & 07777, 0700u);
}

TEST_F(WorkFolderTest, APlantedLinkIsRefusedByNameAndNothingBehindItIsTouched)
{
    struct Case {
        const char *name;
        bool linkTheUsersFolder;  // else the work folder itself
    };
    for (const Case &c : {Case{"work folder", false}, Case{"user's folder", true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts with no user's folder, so the planted link is the first thing
        // workFolder meets at its level.
        QDir(userFolder()).removeRecursively();
        // In the first case the link stands at QVMS inside a real user's folder; in the second the
        // user's folder itself is the link.
        const QString link = c.linkTheUsersFolder ? userFolder() : qvms();
        if (!c.linkTheUsersFolder)
            QDir().mkpath(userFolder());
        ASSERT_TRUE(QFile::link(victim(), link));
        // The error names the link, not the folder behind it.
        EXPECT_EQ(refusal("QVMS"), WorkFolderError(text::core::workFolderIsLinkFormat.arg(link)).message());
        expectVictimUntouched();
        // Removing the link leaves the victim folder it pointed at in place.
        QFile::remove(link);
    }
}

TEST_F(WorkFolderTest, AFolderOfSomeoneElsesIsRefusedByName)
{
    QDir().mkpath(qvms());
    ::chmod(QFile::encodeName(qvms()).constData(), 0755);
    // Any uid other than ours will do; the override below reports it as the owner of every folder.
    const uid_t other = ::geteuid() + 1;
    {
        // Every folder appears as someone else's: the user's folder is the first refused.
        WorkFolderOwner owner([other] { return other; });
        EXPECT_EQ(refusal("QVMS"), WorkFolderError(text::core::workFolderForeignFormat.arg(userFolder())).message());
    }
    if (::geteuid() == 0) {  // where we may give the folder away, check the real owner too
        ASSERT_EQ(::chown(QFile::encodeName(qvms()).constData(), other, other), 0);
        // Now the user's folder really is ours, and only QVMS belongs to another uid, so the
        // refusal names QVMS.
        EXPECT_EQ(refusal("QVMS"), WorkFolderError(text::core::workFolderForeignFormat.arg(qvms())).message());
    }
    EXPECT_EQ(mode(qvms()) & 07777, 0755u);  // not narrowed: it is not ours to change
}

// Another user made the user's folder first, for themselves alone: the user cannot even look
// into it. Refused as someone else's, with the way on, rather than as a bare file error.
TEST_F(WorkFolderTest, AFolderThatAnotherUserMadeForThemselvesIsRefusedWithTheWayOn)
{
    // The test must run as root to make a folder as one user and call workFolder as another.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to act as two users";
    const uid_t user = 65534;  // the user who runs into the planted folder
    // The test folder is opened to everyone, so the other user can reach the planted path inside
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(m_temp.path()).constData(), 0777), 0);
    // Root makes the folder that uid 65534 would use, with mode 0700, so that user can neither own
    // it nor look inside.
    const QString planted = inTemp(QStringLiteral("quirevane-%1").arg(user));
    ASSERT_TRUE(QDir().mkpath(planted));
    ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), 0700), 0);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The child changes identity and sends its outcome back through the pipe. setgid must come
    // before setuid, because after setuid the process could no longer change its group.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        QByteArray message = "<accepted>";
        if (::setgid(user) == 0 && ::setuid(user) == 0) {
            try {
                workFolder(QStringLiteral("QVMS"));
            } catch (const Error &e) {
                message = e.message().toUtf8();
            }
        } else {
            message = "<could not change user>";
        }
        // The outcome travels as text through the pipe because the child's own expectations would
        // not reach the parent's test.
        [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], message.constData(), size_t(message.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray message;
    char buffer[1024];
    // Reads until end of file, which comes when the child exits. This works because the parent
    // closed its own write end first.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);

    // The child must get the foreign-folder refusal for the planted path, not a file error from
    // being unable to look inside.
    EXPECT_EQ(QString::fromUtf8(message), WorkFolderError(text::core::workFolderForeignFormat.arg(planted)).message());
    EXPECT_TRUE(QString::fromUtf8(message).endsWith(text::core::workFolderHowToGoOn));
}

TEST_F(WorkFolderTest, AFileInPlaceOfTheFolderIsRefused)
{
    QDir().mkpath(userFolder());
    // A regular file stands where QVMS should be. It must be refused and keep its bytes.
    write(qvms(), "not a folder");
    EXPECT_EQ(refusal("QVMS"), WorkFolderError(text::core::workFolderNotFolderFormat.arg(qvms())).message());
    EXPECT_EQ(fileBytes(qvms()), "not a folder");
}

TEST_F(WorkFolderTest, AMissingFolderIsNotMadeWhenItMustExist)
{
    try {
        // With MissingFolder::Fail, the first missing level, the user's folder, gives a FileError
        // and nothing is created.
        workFolder("QVMS", MissingFolder::Fail);
        ADD_FAILURE() << "a missing folder was accepted";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), text::core::fileErrorFormat.arg(userFolder(), qv::text::core::fileNotFound));
    }
    EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

// Checked before a command asks for anything: what is there must be the user's own, what is
// missing stays missing until the command makes it.
TEST_F(WorkFolderTest, ACheckAheadLeavesMissingFoldersMissingAndRefusesWhatIsPlanted)
{
    // MissingFolder::Leave still returns the path even though neither folder exists yet.
    EXPECT_EQ(workFolder("QVMS", MissingFolder::Leave), qvms());
    EXPECT_FALSE(QFileInfo::exists(userFolder()));
    QDir().mkpath(userFolder());
    EXPECT_EQ(workFolder("QVMS", MissingFolder::Leave), qvms());
    EXPECT_FALSE(QFileInfo::exists(qvms()));

    // A dangling link is refused even under Leave; it does not count as a missing folder.
    ASSERT_TRUE(QFile::link(inTemp(QStringLiteral("nowhere")), qvms()));  // a link that leads nowhere yet
    try {
        workFolder("QVMS", MissingFolder::Leave);
        ADD_FAILURE() << "a planted link was accepted";
    } catch (const WorkFolderError &e) {
        EXPECT_EQ(e.message(), WorkFolderError(text::core::workFolderIsLinkFormat.arg(qvms())).message());
    }
}

TEST_F(WorkFolderTest, ANewFileReplacesAPlantedLinkInsteadOfWritingThroughIt)
{
    const QString folder = workFolder("QVMS");
    const QString file = QDir(folder).filePath("tcomp.qvm");
    // The link points at a file outside the work folders. writeNewFile must replace the link with
    // a new regular file of mode 0600 and leave the letter unchanged.
    ASSERT_TRUE(QFile::link(QDir(victim()).filePath("letter.txt"), file));
    writeNewFile(file, "the book");
    EXPECT_TRUE(S_ISREG(mode(file)));
    EXPECT_EQ(mode(file) & 07777, 0600u);
    EXPECT_EQ(fileBytes(file), "the book");
    expectVictimUntouched();
}

TEST_F(WorkFolderTest, AFileThatCannotBeWrittenIsNamedInTheMessage)
{
    // The work folder is made and then deleted, so the write has no folder to go into. The message
    // is the file's path followed by the not-found text.
    const QString file = QDir(workFolder("QVMS")).filePath("tcomp.qvm");
    QDir(qvms()).removeRecursively();
    try {
        writeNewFile(file, "the book");
        ADD_FAILURE() << "written into a missing folder";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), file + QStringLiteral(": File not found"));
    }
}

} // namespace
