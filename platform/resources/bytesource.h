#pragma once
// Random access to the bytes of a program file, so the resource block can be found by reading
// only its trailer, directory and entries. One interface, a file implementation that the reader
// uses on its own executable, and an in-memory one for the writer, tests and fuzzing.

#include <QByteArray>
#include <QFile>
#include <optional>

namespace qv {

class RangeSource {
public:
    virtual ~RangeSource() = default;
    virtual qint64 size() const = 0;
    // Exactly `length` bytes from `offset`, or nullopt when the range is not wholly inside.
    // The bytes may lie in the source's own memory (a mapped file): they are valid while the
    // source lives, and a caller that keeps them longer makes a deep copy.
    virtual std::optional<QByteArray> read(qint64 offset, qint64 length) = 0;
};

class MemoryByteSource final : public RangeSource {
public:
    explicit MemoryByteSource(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 size() const override { return m_bytes.size(); }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

private:
    QByteArray m_bytes;
};

// A file, mapped into memory when the system allows it: a large read (a chapter of an embedded
// book) then gives the bytes where they lie, without copying them. Small reads (the heads of a
// book's records, one per chapter, spread over the whole file) are copied from the file instead:
// touching the mapping would bring the pages around each of them into memory, which for a large
// book is most of the book. A file that cannot be opened has size 0.
class FileByteSource final : public RangeSource {
public:
    explicit FileByteSource(const QString &path);
    qint64 size() const override { return m_size; }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

    // Reads of fewer bytes than this are copied rather than mapped.
    static constexpr qint64 kSmallRead = 4096;

private:
    QFile m_file;
    qint64 m_size = 0;
    const uchar *m_mapped = nullptr;
};

} // namespace qv
