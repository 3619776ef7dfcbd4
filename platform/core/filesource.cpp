/*
 * Opens a file for reading and writing and records its size and stamp once. Reads are then served
 * from a 64 KiB buffer that is refilled as needed, or straight from the file for large requests.
 */
#include "platform/core/filesource.h"

#include "platform/core/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace qv {

static int openReadWrite(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        throw FileError::fromErrno(errno);
    return fd;
}

FileSource::FileSource(const QString &path) : m_file(openReadWrite(path))
{
    struct stat st;
    if (::fstat(m_file.fd(), &st) != 0)
        throw FileError::fromErrno(errno);
    // The test is on the mode bits, not on what open allowed.
    if ((st.st_mode & 0222) == 0)
        throw FileError::accessDenied();
    m_stamp = fileStampOf(st);
    // The size comes from the moment of opening. remaining() and the end checks go by it, so a
    // file that shrinks later fails with readBeyondEnd.
    m_size = st.st_size;
}

void FileSource::read(char *data, qint64 size)
{
    if (size < 0 || size > remaining())
        throw FileError::readBeyondEnd();
    m_pos += size;
    // Unread buffered bytes are used first. After a direct read the buffer is left fully consumed,
    // so this is then 0.
    const qint64 buffered = m_buffer.size() - m_bufferPos;
    const qint64 fromBuffer = std::min(buffered, size);
    std::memcpy(data, m_buffer.constData() + m_bufferPos, size_t(fromBuffer));
    m_bufferPos += fromBuffer;
    data += fromBuffer;
    size -= fromBuffer;
    while (size > 0) {
        // E.g. with 100 bytes buffered, a read of 70000 takes those 100 and asks the file for
        // 69900 directly. If that returns 50000, the last 19900 come from a refilled buffer, and
        // the rest of the block stays for later reads.
        if (size >= kBufferSize) {
            // Large reads go straight into the caller's memory.
            const qint64 n = m_file.readSome(data, size);
            if (n == 0)
                throw FileError::readBeyondEnd();   // the file shrank while we read it
            data += n;
            size -= n;
            continue;
        }
        m_buffer.resize(kBufferSize);
        const qint64 n = m_file.readSome(m_buffer.data(), kBufferSize);
        if (n == 0)
            throw FileError::readBeyondEnd();
        m_buffer.resize(n);
        const qint64 take = std::min(n, size);
        std::memcpy(data, m_buffer.constData(), size_t(take));
        m_bufferPos = take;
        data += take;
        size -= take;
    }
}

} // namespace qv
