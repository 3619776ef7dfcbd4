#pragma once
// A file descriptor that closes itself, with reads and writes that go on after short transfers
// and interruptions and turn failures into FileError.

#include <QString>

#include <utility>

namespace qv {

class PosixFile {
public:
    PosixFile() = default;
    explicit PosixFile(int fd) : m_fd(fd) {}
    PosixFile(const PosixFile &) = delete;
    PosixFile &operator=(const PosixFile &) = delete;
    PosixFile(PosixFile &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~PosixFile();

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

    // Writes all bytes; throws FileError.
    void writeAll(const char *data, qint64 size);
    // Reads up to `size` bytes; 0 at the end of the file; throws FileError.
    qint64 readSome(char *data, qint64 size);
    // Flushes to the device, then closes, reporting a failure of either; throws FileError.
    void syncAndClose();
    // Closes, reporting a failure (a delayed write error); throws FileError.
    void close();

private:
    int m_fd = -1;
};

QByteArray nativePath(const QString &path);

// For a file written from start to end and synced at the end: every few megabytes the disk is
// asked to start writing what it has, so the sync waits for the last few megabytes instead of
// the whole file. A hint only: a failure to write shows in the sync.
class WritebackPacer {
public:
    // `size` more bytes were written to `fd`.
    void wrote(int fd, qint64 size);

private:
    static constexpr qint64 kStep = 4 * 1024 * 1024;
    qint64 m_written = 0;
    qint64 m_handedOver = 0;  // bytes the disk was asked to write
};

} // namespace qv
