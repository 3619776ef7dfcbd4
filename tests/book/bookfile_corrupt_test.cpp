// Book files the studio never writes: each gives the studio one exact message and changes nothing
// it holds; the reader keeps what it read before the failure and never throws.

#include "bookbytes.h"

#include "book/bookfile.h"
#include "book/bookfileerror.h"
#include "tests/support/utf16.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::u16;
using qv::test::BookBytes;

namespace {

const QString kReadBeyondEnd = u16(u"Read beyond end of file");

// Runs the studio's decoder with default settings and returns its error message; "<read>" stands
// for a file that decoded without an error, so it never equals an expected message.
QString studioMessage(const QByteArray &bytes)
{
    try {
        decodeBook(bytes, BookSettings{});
    } catch (const Error &e) {
        return e.message();
    }
    return u16(u"<read>");
}

// Works on both the reader's chapter list and a ChapterRecord list, since it uses only the title
// member.
template <typename Chapter> QStringList titles(const QList<Chapter> &chapters)
{
    QStringList out;
    for (const Chapter &c : chapters)
        out << c.title;
    return out;
}

// A header from the studio's own writer with a known title, so a reader title of "Книга" shows
// that the reader got past the header.
BookBytes headed(const QString &title = u16(u"Книга"))
{
    BookSettings s;
    s.infTitle = title;
    return BookBytes().text(bookHeaderText(s));
}

TEST(BookFileCorrupt, EachBadFileGivesItsMessageAndTheReaderKeepsWhatItRead)
{
    // readerComplete is false unless a case sets it. Only the cases with missing formulas or a bad
    // integer set it: the reader needs neither, so it reads the whole file while the studio
    // refuses it.
    struct Case {
        const char *name;
        QByteArray bytes;
        QString studio;             // the studio's message
        QString readerTitle;        // the reader's title afterwards
        QStringList readerChapters; // titles of the chapters the reader keeps
        bool readerComplete = false;
    };
    // The reader's title when no header was read.
    const QString untitled = u16(u"Без названия");
    const QString book = u16(u"Книга");
    // Worked lengths: "title length twice the rest" claims 8 units (16 bytes) where only 8 bytes
    // follow, so no title is read and no chapter kept. 2^30 units would need 2^31 bytes, more than
    // a qint32 counts, yet must still fail as a read past the end. The negative header length
    // reads as an empty text, so JSON fails at position 0. The two stray bytes start a record
    // whose 4-byte level cannot be read.
    const Case cases[] = {
        {"empty file", {}, kReadBeyondEnd, untitled, {}},
        {"half a length", QByteArray("\x05\x00", 2), kReadBeyondEnd, untitled, {}},
        {"header length past the end", BookBytes().int32(0x7FFFFFFF).units(u16(u"{}")).bytes, kReadBeyondEnd,
         untitled, {}},
        {"header length one unit too long", BookBytes().int32(3).units(u16(u"{}")).bytes, kReadBeyondEnd, untitled, {}},
        {"negative header length", BookBytes().int32(-1).bytes,
         u16(u"Повреждён заголовок книги: ошибка JSON: текст JSON обрывается в позиции 0"), untitled, {}},
        {"header not JSON", BookBytes().text(u16(u"{\"infTitle\":\"x\" 1}")).record(0, 0, u16(u"A")).bytes,
         u16(u"Повреждён заголовок книги: ошибка JSON: неожиданный символ в позиции 16"), untitled, {}},
        {"header not an object", BookBytes().text(u16(u"[\"infTitle\"]")).record(0, 0, u16(u"A")).bytes,
         u16(u"Повреждён заголовок книги: заголовок не является объектом JSON"), untitled, {}},
        {"header without formulas",
         BookBytes().text(u16(u"{\"infTitle\":\"Книга\"}")).record(0, 0, u16(u"A")).bytes,
         u16(u"Повреждён заголовок книги: нет обязательного элемента «arayInfoFormuls»"), book, {u16(u"A")}, true},
        {"bad integer", BookBytes().text(u16(u"{\"infTitle\":\"Книга\",\"mrgTop\":\"1,5\",\"arayInfoFormuls\":[]}"))
                            .record(0, 0, u16(u"A")).bytes,
         u16(u"'1,5' is not a valid integer value"), book, {u16(u"A")}, true},
        {"record cut in its level", headed().record(0, 0, u16(u"A")).raw("\x01\x00").bytes, kReadBeyondEnd, book,
         {u16(u"A")}},
        {"record cut after its id", headed().record(0, 0, u16(u"A")).int32(0).int32(1).bytes, kReadBeyondEnd, book,
         {u16(u"A")}},
        {"title length past the end", headed().record(0, 0, u16(u"A")).int32(0).int32(1).int32(0x7FFFFFFF).bytes,
         kReadBeyondEnd, book, {u16(u"A")}},
        {"title length twice the rest", headed().int32(0).int32(1).int32(8).units(u16(u"abcd")).bytes, kReadBeyondEnd,
         book, {}},
        {"title length at 2^30 (2^31 bytes)", headed().int32(0).int32(1).int32(1 << 30).units(u16(u"ab")).bytes,
         kReadBeyondEnd, book, {}},
        {"content length missing", headed().int32(0).int32(1).text(u16(u"B")).bytes, kReadBeyondEnd, book,
         {u16(u"B")}},
        {"content length past the end", headed().int32(0).int32(1).text(u16(u"B")).int32(0x7FFFFFFF).raw("abc").bytes,
         kReadBeyondEnd, book, {u16(u"B")}},
        {"content one byte short", headed().int32(0).int32(1).text(u16(u"B")).int32(4).raw("abc").bytes,
         kReadBeyondEnd, book, {u16(u"B")}},
        {"stray bytes after the last record", headed().record(0, 0, u16(u"A"), "x").raw("zz").bytes, kReadBeyondEnd,
         book, {u16(u"A")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(studioMessage(c.bytes), c.studio);
        // The reader takes no settings and shows a failure only through complete, never by
        // throwing.
        const ReaderBook reader = decodeReaderBook(c.bytes);
        EXPECT_EQ(reader.title, c.readerTitle);
        EXPECT_EQ(titles(reader.chapters), c.readerChapters);
        EXPECT_EQ(reader.complete, c.readerComplete);
    }
}

TEST(BookFileCorrupt, TheReaderKeepsTheFailingRecordOnlyOnceItsTitleWasRead)
{
    // Record A is whole; record B has its level, id and title, then claims 9 content bytes where
    // only 1 follows, so B is kept with no content.
    const QByteArray bytes =
        headed().record(0, 0, u16(u"A"), "aaa").int32(1).int32(1).text(u16(u"B")).int32(9).raw("b").bytes;
    const ReaderBook book = decodeReaderBook(bytes);
    EXPECT_FALSE(book.complete);
    ASSERT_EQ(book.chapters.size(), 2);
    EXPECT_EQ(test::readerRecords(bytes, book.chapters),
              (QList<ChapterRecord>{{0, 0, u16(u"A"), "aaa"}, {1, 1, u16(u"B"), {}}}));
}

// A file cut anywhere is either a shorter valid book (cut between records) or "Read beyond end
// of file"; the reader then holds every record whose title it reached.
TEST(BookFileCorrupt, TruncatedAtEveryByte)
{
    BookData written;
    written.chapters = {{0, 0, u16(u"Один"), "111"}, {1, 1, u16(u"Два"), {}}, {0, 2, u16(u"Три"), "33"}};
    const QByteArray whole = encodeBook(written);
    // The header is a 4-byte length plus 2 bytes per UTF-16 unit; with default settings that is 4
    // + 319 x 2 = 642.
    const qsizetype headerEnd = 4 + 2 * test::defaultHeaderText().size();
    QList<qsizetype> recordStarts{headerEnd};
    for (const ChapterRecord &c : written.chapters)
        recordStarts.append(recordStarts.last() + 16 + 2 * c.title.size() + c.content.size());
    ASSERT_EQ(recordStarts.last(), whole.size());

    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const QByteArray bytes = whole.left(cut);
        // The count of record starts at or before cut, less one: cut = 680 has 642 and 669 at or
        // before it, so one record is whole and the second is in progress.
        const qsizetype whole_records = std::upper_bound(recordStarts.begin(), recordStarts.end(), cut) - recordStarts.begin() - 1;
        const ReaderBook reader = decodeReaderBook(bytes);
        if (cut >= headerEnd && recordStarts.contains(cut)) {
            const BookData book = decodeBook(bytes, BookSettings{});
            // A cut at 642 leaves only the header, which the studio reads as one new empty
            // chapter, hence at least 1.
            EXPECT_EQ(book.chapters.size(), std::max<qsizetype>(whole_records, 1));
            EXPECT_TRUE(reader.complete);
            continue;
        }
        EXPECT_EQ(studioMessage(bytes), kReadBeyondEnd);
        EXPECT_FALSE(reader.complete);
        if (cut < headerEnd) {
            EXPECT_TRUE(reader.chapters.isEmpty());
            continue;
        }
        // The record being read is kept once its title is complete.
        const qsizetype partial = cut - recordStarts[whole_records];
        // Level, id and title length take 12 bytes before the title. For "Два", starting at 669,
        // the title is complete from cut 669 + 12 + 6 = 687 on, and the reader then keeps it with
        // no content.
        const bool titleRead = partial >= 12 + 2 * written.chapters[whole_records].title.size();
        ASSERT_EQ(reader.chapters.size(), whole_records + (titleRead ? 1 : 0));
        const QList<ChapterRecord> records = test::readerRecords(bytes, reader.chapters);
        for (qsizetype k = 0; k < whole_records; ++k)
            EXPECT_EQ(records[k], written.chapters[k]);
        if (titleRead)
            EXPECT_EQ(reader.chapters.last().contentSize, 0);
    }
}

TEST(BookFileCorrupt, AtMostTheChapterTableIsRead)
{
    BookBytes exact = headed();
    for (int k = 0; k < kMaxChapters; ++k)
        exact.record(0, k, {});
    EXPECT_EQ(decodeBook(exact.bytes, BookSettings{}).chapters.size(), kMaxChapters);

    // The offset where the extra record begins, which the message must end with.
    const qsizetype extraAt = exact.bytes.size();
    const QByteArray tooMany = exact.record(0, kMaxChapters, u16(u"лишний")).bytes;
    EXPECT_EQ(studioMessage(tooMany),
              u16(u"Слишком много разделов в файле книги (допускается не больше 10001): лишний раздел начинается со смещения ")
                  + QString::number(extraAt));
    const ReaderBook reader = decodeReaderBook(tooMany);
    EXPECT_FALSE(reader.complete);
    // The reader keeps exactly the first kMaxChapters records and drops the extra one.
    ASSERT_EQ(reader.chapters.size(), kMaxChapters);
    EXPECT_EQ(reader.chapters.last().id, kMaxChapters - 1);
}

} // namespace
