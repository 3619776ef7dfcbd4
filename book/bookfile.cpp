// The book file.
//
// No magic number, version or checksum. Integers are int32, little-endian; texts are UTF-16LE
// code units without byte-order mark or terminator.
//
//   offset      size     field
//   0           4        N: length of the header text in UTF-16 code units
//   4           N x 2    header text: the book settings as JSON (bookheader.cpp); absent if N <= 0
//   then, until the end of the file, one chapter record per chapter in tree pre-order:
//   +0          4        level: depth in the tree, 0 for a top-level chapter
//   +4          4        id: the chapter id
//   +8          4        T: length of the title in UTF-16 code units
//   +12         T x 2    title; absent if T <= 0
//   +12+2T      4        C: length of the content in bytes
//   +16+2T      C        content: the chapter's content stream, whole; absent if C <= 0
//
// Reading checks every length against the bytes that remain, in 64-bit arithmetic, before it
// allocates or reads; a length that runs past the end fails with "Read beyond end of file". At
// most kMaxChapters records are taken.

#include "book/bookfile.h"

#include "book/bookfileerror.h"
#include "book/bookheader.h"
#include "platform/core/bytestream.h"
#include "platform/core/filesource.h"
#include "platform/core/safefilewriter.h"

#include <QtEndian>

namespace qv {

namespace {

void writeInt32(ByteSink &sink, qint32 value)
{
    const qint32 le = qToLittleEndian(value);
    sink.write(reinterpret_cast<const char *>(&le), 4);
}

// Writes the text's length in code units, then the text itself.
void writeText(ByteSink &sink, const QString &text)
{
    writeInt32(sink, qint32(text.size()));
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        sink.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    } else {
        QByteArray le(text.size() * 2, Qt::Uninitialized);
        qToLittleEndian<char16_t>(text.utf16(), text.size(), le.data());
        sink.write(le.constData(), le.size());
    }
}

void writeBook(ByteSink &sink, const BookData &book)
{
    writeText(sink, bookHeaderText(book.settings));
    for (const ChapterRecord &chapter : book.chapters) {
        writeInt32(sink, chapter.level);
        writeInt32(sink, chapter.id);
        writeText(sink, chapter.title);
        writeInt32(sink, qint32(chapter.content.size()));
        sink.write(chapter.content.constData(), chapter.content.size());
    }
}

qint32 readInt32(ByteSource &source)
{
    qint32 le;
    source.read(reinterpret_cast<char *>(&le), 4);
    return qFromLittleEndian(le);
}

// Reads a length-prefixed UTF-16LE text; a length <= 0 gives the empty text.
QString readText(ByteSource &source)
{
    const qint64 units = readInt32(source);
    if (units <= 0)
        return {};
    if (units * 2 > source.remaining())
        throw FileError::readBeyondEnd();
    QString text(units, Qt::Uninitialized);
    source.read(reinterpret_cast<char *>(text.data()), units * 2);
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        qFromLittleEndian<char16_t>(text.utf16(), units, text.data());
    return text;
}

// Reads records up to the end into `chapters`, each record's content taken by
// `takeContent(source, size, record)`. A record is appended as soon as its title was read, so
// after a failure in its content it is there, empty. Throws CorruptBookError when records remain
// after kMaxChapters, with `chapters` holding the first kMaxChapters.
template <typename Record, typename TakeContent>
void readChapters(ByteSource &source, QList<Record> &chapters, TakeContent takeContent)
{
    while (source.remaining() > 0) {
        if (chapters.size() == kMaxChapters)
            throw CorruptBookError(text::book::tooManyChaptersFormat.arg(kMaxChapters).arg(source.position()));
        Record record;
        record.level = readInt32(source);
        record.id = readInt32(source);
        record.title = readText(source);
        chapters.append(std::move(record));
        const qint64 size = readInt32(source);
        if (size <= 0)
            continue;
        if (size > source.remaining())
            throw FileError::readBeyondEnd();
        takeContent(source, size, chapters.last());
    }
}

void readChapters(ByteSource &source, QList<ChapterRecord> &chapters)
{
    readChapters(source, chapters, [](ByteSource &s, qint64 size, ChapterRecord &record) {
        record.content = QByteArray(size, Qt::Uninitialized);
        s.read(record.content.data(), size);
    });
}

BookData decodeStudioBook(ByteSource &source, const BookSettings &previous)
{
    BookData book;
    book.settings = settingsFromHeader(readText(source), previous);
    readChapters(source, book.chapters);
    if (book.chapters.isEmpty())
        book.chapters.append({0, 0, text::book::newChapterTitle, {}});
    return book;
}

} // namespace

QByteArray encodeBook(const BookData &book)
{
    QByteArray bytes;
    MemorySink sink(bytes);
    writeBook(sink, book);
    return bytes;
}

void encodeBook(const BookData &book, ByteSink &sink) { writeBook(sink, book); }

FileStamp saveBookFile(const QString &path, const BookData &book)
{
    return writeFileSafely(path, [&](ByteSink &sink) { writeBook(sink, book); });
}

BookData decodeBook(const QByteArray &bytes, const BookSettings &previous)
{
    MemorySource source(bytes);
    return decodeStudioBook(source, previous);
}

BookData loadBookFile(const QString &path, const BookSettings &previous)
{
    FileSource source(path);
    BookData book = decodeStudioBook(source, previous);
    book.fileStamp = source.stamp();
    return book;
}

ReaderBook decodeReaderBook(ByteSource &source)
{
    ReaderBook book;
    try {
        readerTextsFromHeader(readText(source), book);
        readChapters(source, book.chapters, [](ByteSource &s, qint64 size, ReaderChapter &record) {
            record.contentOffset = s.position();
            s.skip(size);
            record.contentSize = size;
        });
        book.complete = true;
    } catch (const std::exception &) {
        // The reader shows what was read before the failure and says nothing.
    }
    return book;
}

ReaderBook decodeReaderBook(const QByteArray &bytes)
{
    MemorySource source(bytes);
    return decodeReaderBook(source);
}

QList<qint64> chapterContentCuts(const QByteArray &bytes)
{
    MemorySource source(bytes);
    return chapterContentCuts(source);
}

QList<qint64> chapterContentCuts(ByteSource &source)
{
    QList<qint64> cuts;
    for (const ReaderChapter &c : decodeReaderBook(source).chapters) {
        if (c.contentSize > 0)
            cuts << c.contentOffset << c.contentOffset + c.contentSize;
    }
    return cuts;
}

} // namespace qv
