// Files read only when they are ordinary files on a disk: whatever else a name points at is
// refused at once, without waiting and without reading.

#include "platform/core/errors.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace qv;

namespace {

// What RegularFile gave: the bytes, or the message of its refusal.
QString outcome(const QString &path)
{
    // Turns both outcomes into one string, so each case compares against a single expected value.
    // The bytes are read as Latin-1, which holds for the ASCII contents used here.
    try {
        RegularFile file(path);
        return QString::fromLatin1(file.readAll());
    } catch (const FileError &e) {
        return QStringLiteral("refused: ") + e.message();
    }
}

struct RefusalCase {
    const char *label;
    // The path is built inside the test's own temporary folder, so it is made only after that
    // folder exists. Cases that use fixed system paths ignore the folder.
    std::function<QString(const QTemporaryDir &)> path;  // made in the folder when needed
    QString expected;
    // Prints the label, so gtest names a failing parameter in its output.
    friend void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.label; }
};

class RegularFileRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RegularFileRefusal, GivesTheBytesOfOrdinaryFilesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(outcome(GetParam().path(dir)), GetParam().expected);
}

// Every target that is not an ordinary file shares this message; only the missing file gets the
// system's own text.
const QString kRefused = QStringLiteral("refused: ") + text::core::notRegularFile;

INSTANTIATE_TEST_SUITE_P(
    Files, RegularFileRefusal,
    ::testing::Values(
        RefusalCase{"ordinary_file",
                    [](const QTemporaryDir &dir) {
                        QFile file(dir.filePath(QStringLiteral("a.txt")));
                        // The QFile is destroyed when the lambda returns, which closes it and
                        // flushes the bytes before the test reads the path.
                        file.open(QIODevice::WriteOnly);
                        file.write("ordinary");
                        return file.fileName();
                    },
                    QStringLiteral("ordinary")},
        RefusalCase{"endless_device", [](const QTemporaryDir &) { return QStringLiteral("/dev/zero"); }, kRefused},
        // Nobody writes to it: opening it to read would wait for ever.
        RefusalCase{"fifo_without_writer",
                    [](const QTemporaryDir &dir) {
                        const QString path = dir.filePath(QStringLiteral("fifo"));
                        ::mkfifo(QFile::encodeName(path).constData(), 0600);
                        return path;
                    },
                    kRefused},
        RefusalCase{"kernel_file", [](const QTemporaryDir &) { return QStringLiteral("/proc/self/status"); }, kRefused},
        RefusalCase{"folder", [](const QTemporaryDir &dir) { return dir.path(); }, kRefused},
        RefusalCase{"missing_file",
                    [](const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("gone")); },
                    QStringLiteral("refused: No such file or directory")}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.label); });

// head(n) returns at most n bytes from the start: 4 gives the first four, and 64 on a 10-byte file
// gives all ten. Calling head does not change what readAll returns afterwards, which is still all
// ten bytes.
TEST(RegularFile, HeadReadsNoMoreThanAsked)
{
    QTemporaryDir dir;
    QFile write(dir.filePath(QStringLiteral("b.bin")));
    ASSERT_TRUE(write.open(QIODevice::WriteOnly));
    write.write("0123456789");
    // Closed so that the ten bytes are on disk before RegularFile opens the file and takes its
    // size.
    write.close();
    RegularFile file(write.fileName());
    EXPECT_EQ(file.size(), 10);
    EXPECT_EQ(file.head(4), QByteArray("0123"));
    EXPECT_EQ(file.head(64), QByteArray("0123456789"));
    EXPECT_EQ(file.readAll(), QByteArray("0123456789"));
}

} // namespace
