#pragma once
// Byte sinks and sources that writers and readers of our file formats work on, so the same code
// serves a file on disk and bytes in memory. A source knows how much remains, so a reader checks
// every length against it before it allocates or reads anything.

#include <QByteArray>

namespace qv {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all `size` bytes or throws FileError.
    virtual void write(const char *data, qint64 size) = 0;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 position() const = 0;
    virtual qint64 remaining() const = 0;
    // Reads exactly `size` bytes, or throws FileError ("Read beyond end of file" when fewer remain).
    virtual void read(char *data, qint64 size) = 0;
    // Moves past `size` bytes without handing them out; same failures as read(). This one reads
    // and drops them; a source that can move without reading does so.
    virtual void skip(qint64 size);
};

// Appends to a byte array.
class MemorySink : public ByteSink {
public:
    explicit MemorySink(QByteArray &out) : m_out(out) {}
    void write(const char *data, qint64 size) override { m_out.append(data, size); }

private:
    QByteArray &m_out;
};

// Reads a byte array the caller keeps alive.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 position() const override { return m_pos; }
    qint64 remaining() const override { return m_bytes.size() - m_pos; }
    void read(char *data, qint64 size) override;
    void skip(qint64 size) override;

private:
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
};

} // namespace qv
