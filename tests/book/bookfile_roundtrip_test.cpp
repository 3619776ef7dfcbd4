/*
 * Checks the book file format through encodeBook, decodeBook and decodeReaderBook. It covers the
 * exact bytes of a minimal book and round trips of settings, awkward texts, binary content, ids
 * and levels. It checks how decodeBook fills in a header-only file or non-positive lengths, and
 * that the reader and chapterContentCuts find what encodeBook wrote. Expected bytes are built
 * field by field with BookBytes, so each test states the layout it relies on.
 */
#include "bookbytes.h"

#include "book/bookfile.h"
#include "tests/support/utf16.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::u16;
using qv::test::BookBytes;

namespace {

BookData oneEmptyChapter()
{
    BookData book;
    book.chapters.append({0, 0, u16(u"Новый раздел"), {}});
    return book;
}

TEST(BookFile, OneEmptyChapterIsTheHeaderAndOneShortRecord)
{
    const QByteArray bytes = encodeBook(oneEmptyChapter());
    const QByteArray expected = BookBytes()
                                    .text(test::defaultHeaderText())
                                    .int32(0)
                                    .int32(0)
                                    .text(u16(u"Новый раздел"))
                                    .int32(0)
                                    .bytes;
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.size(), 682);   // 4 + 319 x 2 header, 16 + 12 x 2 record
    // 0x13F = 319 is the header length in little-endian order, followed by "{" as a UTF-16 unit.
    EXPECT_EQ(bytes.left(6), QByteArray("\x3f\x01\x00\x00{\x00", 6));
}

TEST(BookFile, TextsAndContentRoundTrip)
{
    // Quotes, backslash, slash, control characters, a NUL, lone surrogates and a surrogate pair:
    // the header must escape all of them and the titles must carry them as raw units.
    const QString awkward = u16(u"кавычка \" обратная \\ косая / таб \t строки \r\n\n ноль ") + QChar(0)
                            + u16(u" \x01\x1f суррогаты \xd800 \xdfff 😀 конец");
    BookData book;
    book.settings.infTitle = awkward;
    book.settings.infOpis = awkward;
    book.settings.infKeyWord = u16(u"\"");
    book.settings.mrgTop = -3;
    book.settings.numbFormat = 7;
    QByteArray binary;
    // Since 7 and 256 share no factor, the first 256 bytes already take every value; 70000 bytes
    // also go past 65535.
    for (int i = 0; i < 70000; ++i)
        binary.append(char(i * 7));
    book.chapters = {
        {0, 0, awkward, binary},
        {1, 1, QString(), QByteArray()},
        {2, 2, u16(u"\\"), QByteArray(1, '\0')},
    };
    const BookData back = decodeBook(encodeBook(book), BookSettings{});
    EXPECT_EQ(back.settings, book.settings);
    EXPECT_EQ(back.chapters, book.chapters);
}

TEST(BookFile, IdsAndTreeShapeComeBackAsWritten)
{
    BookData book;
    const QList<qint32> levels = {0, 1, 2, 1, 1, 2, 0, 1, 3, 1, 0};
    // Ids are unordered and include a negative and the largest qint32; levels jump from 1 to 3 at
    // index 8.
    const QList<qint32> ids = {7, 3, 12, 0, 5, 4, 2147483647, -4, 1, 9, 6};
    for (int k = 0; k < levels.size(); ++k)
        book.chapters.append({levels[k], ids[k], QString::number(k), QByteArray(k, 'x')});
    const BookData back = decodeBook(encodeBook(book), BookSettings{});
    EXPECT_EQ(back.chapters, book.chapters);
    // Each parent is the index of the nearest earlier chapter with a lower level, or -1 for level
    // 0: index 8 (level 3) goes to 7 (level 1), and index 5 (level 2) goes to 4.
    EXPECT_EQ(parentsFromLevels(levels), (QList<int>{-1, 0, 1, 0, 0, 4, -1, 6, 7, 6, -1}));
}

TEST(BookFile, HeaderOnlyGivesOneEmptyNewChapter)
{
    BookSettings previous;
    previous.infAuthor = u16(u"Кто-то");
    const BookData book = decodeBook(BookBytes().text(u16(u"{\"arayInfoFormuls\":[]}")).bytes, previous);
    // Settings the header leaves out keep the previous values, here the author.
    EXPECT_EQ(book.settings, previous);
    ASSERT_EQ(book.chapters.size(), 1);
    EXPECT_EQ(book.chapters[0], (ChapterRecord{0, 0, u16(u"Новый раздел"), {}}));
}

TEST(BookFile, NonPositiveLengthsMeanAbsent)
{
    // The first record has title length -5 and content length INT32_MIN, both read as absent; the
    // second has lengths 0. Each record is just its 16 bytes.
    const QByteArray bytes = BookBytes()
                                 .text(test::defaultHeaderText())
                                 .int32(0).int32(1).int32(-5).int32(-2147483647 - 1)
                                 .int32(1).int32(2).int32(0).int32(0)
                                 .bytes;
    const BookData book = decodeBook(bytes, BookSettings{});
    ASSERT_EQ(book.chapters.size(), 2);
    EXPECT_EQ(book.chapters[0], (ChapterRecord{0, 1, {}, {}}));
    EXPECT_EQ(book.chapters[1], (ChapterRecord{1, 2, {}, {}}));
}

TEST(BookFile, HeaderWithRawLineBreakAndOtherOrderReads)
{
    const QByteArray bytes = BookBytes()
                                 .text(u16(u"{\"infTitle\":\"две\r\nстроки\",\"zzz\":1,\"arayInfoFormuls\":[]}"))
                                 .record(0, 0, u16(u"Глава"), "rvf")
                                 .bytes;
    const BookData book = decodeBook(bytes, BookSettings{});
    EXPECT_EQ(book.settings.infTitle, u16(u"две\r\nстроки"));
    // mrgTop is not in the header, so the BookSettings default stays; neither the raw CR LF nor
    // the unknown key zzz stops the read.
    EXPECT_EQ(book.settings.mrgTop, 20);
    ASSERT_EQ(book.chapters.size(), 1);
    EXPECT_EQ(book.chapters[0].content, "rvf");
}

TEST(BookFile, TheReaderReadsTheWholeBook)
{
    BookData written;
    written.settings.infTitle = u16(u"Книга");
    written.settings.infAuthor = u16(u"Автор");
    written.settings.infOpis = u16(u"Описание\r\nв две строки");
    written.settings.infTheme = u16(u"Тема");
    written.settings.infKeyWord = u16(u"слова");
    written.chapters = {{0, 4, u16(u"Первая"), "one"}, {1, 2, u16(u"Вторая"), {}}, {0, 9, u16(u"Третья"), "three"}};
    const QByteArray bytes = encodeBook(written);
    const ReaderBook book = decodeReaderBook(bytes);
    EXPECT_TRUE(book.complete);
    EXPECT_EQ(book.title, written.settings.infTitle);
    EXPECT_EQ(book.author, written.settings.infAuthor);
    EXPECT_EQ(book.description, written.settings.infOpis);
    EXPECT_EQ(book.subject, written.settings.infTheme);
    EXPECT_EQ(book.keyWords, written.settings.infKeyWord);
    EXPECT_EQ(test::readerRecords(bytes, book.chapters), written.chapters);
}

TEST(BookFile, ChapterContentsAreCutOutOfTheBookOneByOne)
{
    BookData written;
    written.chapters = {{0, 0, u16(u"A"), "one"}, {1, 1, u16(u"B"), {}}, {0, 2, u16(u"C"), "three"}};
    const QByteArray bytes = encodeBook(written);
    const QList<ReaderChapter> placed = decodeReaderBook(bytes).chapters;
    // The expected cuts are the start and end of A's three content bytes, the start of C's content
    // and the file's end; B, with no content, adds none.
    EXPECT_EQ(chapterContentCuts(bytes),
              (QList<qint64>{placed[0].contentOffset, placed[0].contentOffset + 3, placed[2].contentOffset,
                             qint64(bytes.size())}));
}

TEST(BookFile, TheReaderNeedsNoSettingsAndShowsAHeaderOnlyBookEmpty)
{
    // A header with a bad integer and no formulas, which the studio refuses, still reads as
    // complete here, with the default title and, unlike decodeBook, no chapter.
    const ReaderBook book = decodeReaderBook(BookBytes().text(u16(u"{\"mrgTop\":\"x\"}")).bytes);
    EXPECT_TRUE(book.complete);
    EXPECT_EQ(book.title, u16(u"Без названия"));
    EXPECT_TRUE(book.chapters.isEmpty());
}

} // namespace
