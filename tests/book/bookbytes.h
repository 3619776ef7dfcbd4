#pragma once
// Builds book file bytes field by field, including files the studio would never write.

#include "book/bookfile.h"

#include <QtEndian>

namespace qv::test {

class BookBytes {
public:
    BookBytes &int32(qint32 v)
    {
        const qint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&le), 4);
        return *this;
    }
    BookBytes &units(const QString &s)
    {
        for (QChar c : s) {
            const char16_t le = qToLittleEndian(c.unicode());
            bytes.append(reinterpret_cast<const char *>(&le), 2);
        }
        return *this;
    }
    BookBytes &text(const QString &s) { return int32(qint32(s.size())).units(s); }
    BookBytes &raw(const QByteArray &b)
    {
        bytes.append(b);
        return *this;
    }
    BookBytes &record(qint32 level, qint32 id, const QString &title, const QByteArray &content = {})
    {
        return int32(level).int32(id).text(title).int32(qint32(content.size())).raw(content);
    }

    QByteArray bytes;
};

// The chapters the reader placed in `bytes`, with their contents taken from where it placed them.
inline QList<ChapterRecord> readerRecords(const QByteArray &bytes, const QList<ReaderChapter> &chapters)
{
    QList<ChapterRecord> records;
    for (const ReaderChapter &c : chapters)
        records.append({c.level, c.id, c.title, bytes.mid(c.contentOffset, c.contentSize)});
    return records;
}

// The header the studio writes for default settings.
inline QString defaultHeaderText() { return bookHeaderText(BookSettings{}); }

} // namespace qv::test
