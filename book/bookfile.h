#pragma once
// The book file: the one persistent form of a book, written by the studio and read by the
// studio and by a compiled reader. The byte layout is documented at the top of bookfile.cpp.

#include "book/booksettings.h"
#include "platform/core/filestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qv {

class ByteSink;
class ByteSource;

// One chapter record: the chapter's depth in the tree, its id, title and content stream bytes.
struct ChapterRecord {
    qint32 level = 0;
    qint32 id = 0;
    QString title;
    QByteArray content;

    friend bool operator==(const ChapterRecord &, const ChapterRecord &) = default;
};

// A whole book as the file holds it: settings, then chapters in tree order (pre-order).
struct BookData {
    BookSettings settings;
    QList<ChapterRecord> chapters;
    std::optional<FileStamp> fileStamp;  // the file it was read from, as it was opened
};

// The most chapter records a book may hold (the chapter table's slots).
inline constexpr int kMaxChapters = 10001;

namespace text::book {
// The title a chapter is given when it is made: a new book's first chapter, a chapter added in
// the tree, and the one chapter of a book file that holds no chapter records.
inline const QString newChapterTitle = QStringLiteral("Новый раздел");
} // namespace text::book

// The tree rebuilt from the records' levels: for each record, the index of its parent record,
// or -1 for a top-level chapter.
QList<int> parentsFromLevels(const QList<qint32> &levels);

// The header text (JSON) for the settings, members in their fixed order.
QString bookHeaderText(const BookSettings &settings);

// The file's bytes for a book, whole or handed to a sink as they are made.
QByteArray encodeBook(const BookData &book);
void encodeBook(const BookData &book, ByteSink &sink);

// Writes the book beside the target and renames it over the target only when every byte was
// written, so a failed save leaves the previous file intact. Throws FileError ("File access
// denied" for a read-only target, before anything is written; "Disk full"; ...). Returns the
// saved file's stamp.
FileStamp saveBookFile(const QString &path, const BookData &book);

// The studio's reading: decodes the whole file and returns the whole book, or throws and the
// caller keeps its previous book, settings and title: FileError ("Read beyond end of file" for a
// length that runs past the end), ConvertError (a setting that is not an integer) or
// CorruptBookError (book/bookfileerror.h: a bad header, more than kMaxChapters records). Settings
// absent from the header keep the values of `previous`. A header-only file gives one empty
// chapter "Новый раздел" with id 0. loadBookFile opens the file for reading and writing, so a
// read-only file fails with "File access denied".
BookData decodeBook(const QByteArray &bytes, const BookSettings &previous);
BookData loadBookFile(const QString &path, const BookSettings &previous);

// A chapter record as the reader keeps it: its content is not read, only placed, so that a
// chapter is read when it is shown.
struct ReaderChapter {
    qint32 level = 0;
    qint32 id = 0;
    QString title;
    qint64 contentOffset = 0;  // from the start of the book file
    qint64 contentSize = 0;

    friend bool operator==(const ReaderChapter &, const ReaderChapter &) = default;
};

// The reader's reading of an embedded book: only the five book texts are taken from the header,
// and a failure is never thrown; what was read before it is kept and `complete` tells whether
// the whole file was read. A header that does not parse leaves the texts and chapters as they
// start; at most the first kMaxChapters records are kept. The records' contents are passed over,
// every length checked against the bytes that remain.
struct ReaderBook {
    QString title = QStringLiteral("Без названия");
    QString author = QStringLiteral("Неизвестный");
    QString description;
    QString subject;
    QString keyWords;
    QList<ReaderChapter> chapters;  // the failing record included, without content, when its title was read
    bool complete = false;
};
ReaderBook decodeReaderBook(ByteSource &source);
ReaderBook decodeReaderBook(const QByteArray &bytes);

// Where a book file's chapter contents begin and end, in increasing order: cutting the file
// there gives pieces that each hold one chapter's content or the heads between them.
QList<qint64> chapterContentCuts(const QByteArray &bytes);
QList<qint64> chapterContentCuts(ByteSource &source);

} // namespace qv
