#pragma once
// Random access to the bytes of a program file, so the resource block can be found by reading
// only its trailer, directory and entries. One interface, a file implementation that the reader
// uses on its own executable, and an in-memory one for the writer, tests and fuzzing.

#include <QByteArray>
#include <QFile>
#include <optional>

namespace qv {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    // Exactly `length` bytes from `offset`, or nullopt when the range is not wholly inside.
    // The bytes may lie in the source's own memory (a mapped file): they are valid while the
    // source lives, and a caller that keeps them longer makes a deep copy.
    virtual std::optional<QByteArray> read(qint64 offset, qint64 length) = 0;
};

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 size() const override { return m_bytes.size(); }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

private:
    QByteArray m_bytes;
};

// A file, mapped into memory when the system allows it (a large embedded book is then read in
// place, without copying it first), else read at each call. A file that cannot be opened has
// size 0.
class FileByteSource final : public ByteSource {
public:
    explicit FileByteSource(const QString &path);
    qint64 size() const override { return m_size; }
    std::optional<QByteArray> read(qint64 offset, qint64 length) override;

private:
    QFile m_file;
    qint64 m_size = 0;
    const uchar *m_mapped = nullptr;
};

} // namespace qv
