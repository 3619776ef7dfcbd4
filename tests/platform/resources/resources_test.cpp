// Writing resources into program files: one block per file, other resources kept, permission
// bits kept, the target replaced (never written in place) and the system's error on failure.

#include "platform/resources/programfile.h"
#include "platform/resources/resourceblock.h"
#include "platform/resources/resources.h"
#include "platform/resources/systemerror.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qv;
using qv::test::fileBytes;

namespace {

// Each test gets its own temporary folder; filesInFolder shows whether anything besides the target
// was left in it.
class ProgramFileTest : public testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString writeProgram(const QString &name, const QByteArray &bytes, mode_t mode = 0755)
    {
        const QString p = path(name);
        // Creates the program file through replaceProgramFile with the given mode.
        replaceProgramFile(p, bytes, mode);
        return p;
    }
    static mode_t mode(const QString &p)
    {
        // st starts zeroed and the result of stat is not checked, so a missing file reads as mode
        // 0; the mask keeps the permission bits plus setuid, setgid and sticky.
        struct stat st {};
        ::stat(QFile::encodeName(p).constData(), &st);
        return st.st_mode & 07777;
    }
    QStringList filesInFolder() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    const QByteArray program = QByteArray("\x7f" "ELF reader program ").repeated(100);
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ProgramFileTest, AResourceIsAppendedAsOneBlockAfterTheProgram)
{
    const QString exe = writeProgram("reader", program);
    updateResource(exe, RT_RCDATA, "qvm_info", 0, "the book");

    const QByteArray bytes = fileBytes(exe);
    EXPECT_EQ(bytes.left(program.size()), program);
    // Everything after the program is exactly one encoded block holding the one resource, whose
    // block start is the program's size.
    EXPECT_EQ(bytes.mid(program.size()),
              encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, "the book"}}));
    EXPECT_EQ(mode(exe), 0755u);
    // Only "reader" is in the folder, so no other file was left beside it.
    EXPECT_EQ(filesInFolder(), QStringList{"reader"});
}

TEST_F(ProgramFileTest, UpdatingReplacesTheSameResourceAndKeepsTheOthers)
{
    const QString exe = writeProgram("reader", program, 0750);
    updateResource(exe, RT_RCDATA, "icon", 0, "picture");
    updateResource(exe, RT_RCDATA, "qvm_info", 0, "first book");
    // "QVM_INFO" matches "qvm_info" regardless of case and replaces it; the block keeps the new
    // spelling and bytes, while "icon" stays first and the 0750 mode stays.
    updateResource(exe, RT_RCDATA, "QVM_INFO", 0, "second, longer book");

    EXPECT_EQ(fileBytes(exe),
              program + encodeResourceBlock(program.size(),
                                            {{RT_RCDATA, "icon", 0, "picture"},
                                             {RT_RCDATA, "QVM_INFO", 0, "second, longer book"}}));
    EXPECT_EQ(mode(exe), 0750u);
}

TEST_F(ProgramFileTest, ARunningProgramIsReplaced)
{
    const QString exe = path("sleeper");
    // A copy of /bin/sleep runs for 30 seconds, so the update meets an executable in use; on Linux
    // such a file cannot be opened for writing, so succeeding here means the file was replaced.
    copyProgramFile(QStringLiteral("/bin/sleep"), exe);
    QProcess running;
    running.start(exe, {"30"});
    ASSERT_TRUE(running.waitForStarted());

    EXPECT_NO_THROW(updateResource(exe, RT_RCDATA, "qvm_info", 0, "book"));
    FileByteSource source(exe);
    // The path now names the new file, so reading it finds the resource.
    EXPECT_EQ(findResource(source, RT_RCDATA, "qvm_info"), "book");

    running.kill();
    running.waitForFinished();
}

TEST_F(ProgramFileTest, CopyReplacesTheTargetWithTheSourceAndItsPermissions)
{
    const QString source = writeProgram("reader", program, 0755);
    // The target starts with other bytes and mode 0600; after the copy it has the source's bytes
    // and 0755.
    const QString target = writeProgram("old", "an older compiled reader", 0600);
    copyProgramFile(source, target);
    EXPECT_EQ(fileBytes(target), program);
    EXPECT_EQ(mode(target), 0755u);
}

TEST_F(ProgramFileTest, AMissingFileGivesTheSystemErrorAndWritesNothing)
{
    try {
        updateResource(path("absent"), RT_RCDATA, "qvm_info", 0, "book");
        FAIL() << "no error";
    } catch (const SystemError &e) {
        // ENOENT is errno 2, the code shown in the message ahead of the system's text for it.
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_EQ(e.message(), "System Error.  Code: 2.\nNo such file or directory");
    }
    EXPECT_THROW(copyProgramFile(path("absent"), path("target")), SystemError);
    // Neither failed call leaves any file in the folder.
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(ProgramFileTest, ATargetInAMissingFolderIsNotCreated)
{
    const QString source = writeProgram("reader", program);
    try {
        // The folder "no/such/folder" does not exist; the copy fails with ENOENT instead of
        // creating it.
        copyProgramFile(source, path("no/such/folder/book"));
        FAIL() << "no error";
    } catch (const SystemError &e) {
        EXPECT_EQ(e.code(), ENOENT);
    }
    EXPECT_EQ(filesInFolder(), QStringList{"reader"});
}

TEST_F(ProgramFileTest, AFileWithADamagedBlockIsLeftAlone)
{
    QByteArray damaged = program + encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, "book"}});
    // Resource data begins right after the program, so changing that byte breaks the entry CRC.
    damaged[program.size()] = '!';  // entry CRC no longer matches
    const QString exe = writeProgram("reader", damaged);
    try {
        updateResource(exe, RT_RCDATA, "qvm_info", 0, "new book");
        FAIL() << "no error";
    } catch (const SystemError &e) {
        // A damaged block is refused with ENOEXEC and the file keeps its bytes.
        EXPECT_EQ(e.code(), ENOEXEC);
    }
    EXPECT_EQ(fileBytes(exe), damaged);
}

TEST_F(ProgramFileTest, ANameLongerThanTheBlockAllowsIsRefused)
{
    const QString exe = writeProgram("reader", program);
    // A name of kMaxNameLength + 1 characters is refused and the file is left as it was.
    EXPECT_THROW(updateResource(exe, RT_RCDATA, QString(kMaxNameLength + 1, 'n'), 0, "x"),
                 SystemError);
    EXPECT_EQ(fileBytes(exe), program);
}

// A resource whose bytes come a part at a time: the target holds exactly what one write of them
// all would give, and a failure on the way (its source running dry) leaves the target as it was
// and nothing half-written beside it.
TEST_F(ProgramFileTest, AResourceReadAPartAtATimeIsWrittenWholeOrNotAtAll)
{
    const QByteArray book = QByteArray("chapter bytes ").repeated(1000);
    const QList<qint64> cuts = {100, 5000};
    const ResourceHead head{RT_RCDATA, "qvm_info", 0, book.size(), cuts};
    // Makes a reader that gives at most 777 bytes per call, so the writer has to ask repeatedly,
    // and throws EIO once asked at an offset at or past failAt.
    auto partsOf = [&book](qint64 failAt) {
        return [&book, failAt](qint64 offset, qint64 length) {
            if (offset >= failAt)
                throw SystemError(EIO);
            return QByteArrayView(book).sliced(offset, std::min<qint64>(length, 777));
        };
    };
    const QString target = writeProgram("book.exe", "an earlier compiled reader");
    const ProgramFile reader{program, 0755};

    // The book is 14 × 1000 = 14000 bytes; failAt 6000 lies past the cut at 5000, so the write
    // fails after parts were already taken and the target must keep its old bytes.
    EXPECT_THROW(writeProgramWithResource(reader, target, head, partsOf(6000)), SystemError);
    EXPECT_EQ(fileBytes(target), "an earlier compiled reader");
    EXPECT_EQ(filesInFolder(), QStringList{"book.exe"});

    // No read of the book starts at or past its size, so this write completes.
    writeProgramWithResource(reader, target, head, partsOf(book.size()));
    // The result equals encoding the whole book in one go with the cuts 100 and 5000.
    EXPECT_EQ(fileBytes(target), program + encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, book, cuts}}));
    EXPECT_EQ(mode(target), mode_t(0755));
    EXPECT_EQ(filesInFolder(), QStringList{"book.exe"});
}
