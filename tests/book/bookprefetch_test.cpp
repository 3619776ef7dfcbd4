// A book read while the program starts: the open takes that read once, with its failure if it
// failed, and every other open reads the file as it is then.

#include "book/bookprefetch.h"
#include "bookbytes.h"
#include "platform/core/errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

BookData bookTitled(const QString &title)
{
    BookData book;
    book.settings.infTitle = title;
    book.chapters = {{0, 0, QStringLiteral("Первая"), QByteArray(100000, 'a')},
                     {1, 1, QStringLiteral("Вторая"), QByteArray("rvf")}};
    return book;
}

class BookPrefetchTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("book.qvb")); }
    QTemporaryDir m_dir;
};

TEST_F(BookPrefetchTest, TheStartedReadIsTakenOnceAndLaterOpensReadTheFileAgain)
{
    saveBookFile(path(), bookTitled(QStringLiteral("Первое издание")));
    startReadingBookFile(path());
    const BookData first = loadBookFileStarted(path(), BookSettings());
    EXPECT_EQ(first.settings.infTitle, QStringLiteral("Первое издание"));
    EXPECT_EQ(first.chapters, bookTitled({}).chapters);

    saveBookFile(path(), bookTitled(QStringLiteral("Второе издание")));
    EXPECT_EQ(loadBookFileStarted(path(), BookSettings()).settings.infTitle, QStringLiteral("Второе издание"));
}

TEST_F(BookPrefetchTest, AReadStartedForAnotherFileOrOtherSettingsIsDropped)
{
    saveBookFile(path(), bookTitled(QStringLiteral("Книга")));
    const QString other = m_dir.filePath(QStringLiteral("other.qvb"));
    saveBookFile(other, bookTitled(QStringLiteral("Другая книга")));
    startReadingBookFile(other);
    EXPECT_EQ(loadBookFileStarted(path(), BookSettings()).settings.infTitle, QStringLiteral("Книга"));

    // Settings the header lacks keep the caller's values, which a read started with the
    // defaults does not know.
    QFile bare(path());
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(test::BookBytes().text(QStringLiteral("{\"arayInfoFormuls\":[]}")).record(0, 0, QStringLiteral("Одна")).bytes);
    bare.close();
    BookSettings previous;
    previous.infTheme = QStringLiteral("Тема до открытия");
    startReadingBookFile(path());
    EXPECT_EQ(loadBookFileStarted(path(), previous).settings.infTheme, previous.infTheme);
    QFile::remove(path());
    EXPECT_THROW(loadBookFileStarted(path(), BookSettings()), FileError);  // nothing left to take
}

TEST_F(BookPrefetchTest, AFailedStartedReadFailsTheOpenAsReadingItThenWould)
{
    QFile cut(path());
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(QByteArray("\x10\x00\x00\x00{", 5));  // a header text longer than the file
    cut.close();
    startReadingBookFile(path());
    try {
        loadBookFileStarted(path(), BookSettings());
        ADD_FAILURE() << "no failure";
    } catch (const FileError &e) {
        EXPECT_EQ(e.message(), FileError::readBeyondEnd().message());
    }
}

} // namespace
