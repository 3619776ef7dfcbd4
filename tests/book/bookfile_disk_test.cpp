// Saving and opening book files on disk, through the same calls the studio makes.

#include "book/bookfile.h"
#include "platform/core/errors.h"
#include "tests/support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace qv;
using qv::test::fileBytes;

namespace {

// Each test gets its own temporary directory in m_dir, so the file names can repeat between tests.
class BookFileDiskTest : public ::testing::Test {
protected:
    // contentBytes sizes the first chapter's content, letting a test make a file larger than a
    // size limit or cut it inside that content.
    static BookData sampleBook(int contentBytes)
    {
        BookData book;
        book.settings.infTitle = QStringLiteral("Книга на диске");
        book.chapters = {{0, 0, QStringLiteral("Первая"), QByteArray(contentBytes, 'a')},
                         {1, 3, QStringLiteral("Вторая"), QByteArray("rvf")}};
        return book;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static void makeReadOnly(const QString &path)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    }
    // Lists hidden entries too, so any extra file a save leaves in the directory makes the tests'
    // single-name checks fail.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Returns the message of the Error that f throws, or "<no failure>" when it returns normally.
    static QString failure(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Error &e) {
            return e.message();
        }
        return QStringLiteral("<no failure>");
    }

    QTemporaryDir m_dir;
};

TEST_F(BookFileDiskTest, SavedBookOpensAgain)
{
    const BookData book = sampleBook(200000);
    saveBookFile(path("book.qvb"), book);
    EXPECT_EQ(fileBytes(path("book.qvb")), encodeBook(book));
    const BookData back = loadBookFile(path("book.qvb"), BookSettings{});
    EXPECT_EQ(back.settings, book.settings);
    EXPECT_EQ(back.chapters, book.chapters);
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

TEST_F(BookFileDiskTest, OpeningAReadOnlyOrMissingFileFails)
{
    saveBookFile(path("book.qvb"), sampleBook(10));
    makeReadOnly(path("book.qvb"));
    // Both the read-only file and the missing one must fail, each with its own message.
    EXPECT_EQ(failure([&] { loadBookFile(path("book.qvb"), BookSettings{}); }), text::core::fileAccessDenied);
    EXPECT_EQ(failure([&] { loadBookFile(path("none.qvb"), BookSettings{}); }), text::core::fileNotFound);
}

TEST_F(BookFileDiskTest, OpeningACutFileFailsLikeTheBytes)
{
    QFile f(path("cut.qvb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Keeps 90000 of the bytes, which cuts inside the 100000-byte content of the first chapter.
    f.write(encodeBook(sampleBook(100000)).left(90000));
    f.close();
    EXPECT_EQ(failure([&] { loadBookFile(path("cut.qvb"), BookSettings{}); }), text::core::readBeyondEnd);
}

TEST_F(BookFileDiskTest, SavingOverAReadOnlyFileFailsAndKeepsIt)
{
    saveBookFile(path("book.qvb"), sampleBook(10));
    const QByteArray before = fileBytes(path("book.qvb"));
    makeReadOnly(path("book.qvb"));
    EXPECT_EQ(failure([&] { saveBookFile(path("book.qvb"), sampleBook(20)); }), text::core::fileAccessDenied);
    EXPECT_EQ(fileBytes(path("book.qvb")), before);
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

// The file size limit makes the device refuse to grow the file, as a full disk does.
TEST_F(BookFileDiskTest, DiskFullKeepsThePreviousFile)
{
    saveBookFile(path("book.qvb"), sampleBook(10));
    const QByteArray before = fileBytes(path("book.qvb"));

    // With SIGXFSZ ignored, a write past the file size limit fails with an error instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    // Only the soft limit drops, to 100000 bytes: enough for the file already saved, too little
    // for the one with 300000 content bytes.
    small.rlim_cur = 100000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = failure([&] { saveBookFile(path("book.qvb"), sampleBook(300000)); });
    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, text::core::diskFull);
    EXPECT_EQ(fileBytes(path("book.qvb")), before);
    EXPECT_EQ(entries(), QStringList{"book.qvb"});
}

} // namespace
