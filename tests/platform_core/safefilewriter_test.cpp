/*
 * Tests writeFileSafely, which takes a target path and a producer writing into a ByteSink, by
 * checking what ends up on disk: the contents, the permission bits, and that no other entry
 * remains in the fixture's fresh temporary directory, whether the write succeeds, the producer
 * throws or the target cannot be written.
 */
#include "platform/core/errors.h"
#include "platform/core/safefilewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qv;

namespace {

class SafeFileWriterTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        writeFileSafely(path, [&](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
    }
    // A missing file yields a sentinel instead of an empty array, so it can never match empty
    // expected contents.
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file-type
    // bits; 0 means stat failed.
    static mode_t permissions(const QString &path)
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Hidden entries are listed too, so a leftover dot-named temporary file would fail the
    // comparison.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

TEST_F(SafeFileWriterTest, CreatesANewFileWithTheUsualPermissions)
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // mask of 022 the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    write(path("book.qvb"), "abc");
    EXPECT_EQ(contents(path("book.qvb")), "abc");
    EXPECT_EQ(permissions(path("book.qvb")), 0666 & ~mask);
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

TEST_F(SafeFileWriterTest, ReplacesAFileAndKeepsItsPermissions)
{
    write(path("book.qvb"), "old contents, longer");
    // This mode differs from the umask default, so a kept mode can be told apart from a freshly
    // created one.
    ASSERT_EQ(::chmod(QFile::encodeName(path("book.qvb")).constData(), 0640), 0);
    write(path("book.qvb"), "new");
    EXPECT_EQ(contents(path("book.qvb")), "new");
    EXPECT_EQ(permissions(path("book.qvb")), 0640u);
}

TEST_F(SafeFileWriterTest, AFailingProducerLeavesThePreviousFileAndNoTemporary)
{
    write(path("book.qvb"), "previous");
    EXPECT_THROW(writeFileSafely(path("book.qvb"),
                                 [](ByteSink &sink) {
                                     sink.write("partial", 7);
                                     throw Error(QStringLiteral("stop"));
                                 }),
                 Error);
    EXPECT_EQ(contents(path("book.qvb")), "previous");
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

TEST_F(SafeFileWriterTest, ASymbolicLinkStaysALink)
{
    write(path("real.qvb"), "old");
    ASSERT_TRUE(QFile::link(path("real.qvb"), path("link.qvb")));
    write(path("link.qvb"), "new");
    EXPECT_TRUE(QFileInfo(path("link.qvb")).isSymLink());
    EXPECT_EQ(contents(path("real.qvb")), "new");
}

TEST_F(SafeFileWriterTest, TargetsThatCannotBeWrittenFailWithTheirMessage)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    struct Case { const char *name; QString target; QString message; };
    const Case cases[] = {
        {"folder in place of the file", path("folder"), text::fileAccessDenied},
        {"missing folder", path("missing/book.qvb"), text::fileNotFound},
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
    EXPECT_EQ(entries(), QStringList{"folder"});
}

} // namespace
