/*
 * Carries out PosixFile's descriptor calls, retrying after EINTR and short transfers and turning
 * failures into FileError, and paces writeback for WritebackPacer.
 */
#include "platform/core/posixfile.h"

#include "platform/core/errors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

PosixFile::~PosixFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void PosixFile::writeAll(const char *data, qint64 size)
{
    // A short write moves on by what was written: with 10 bytes asked and 6 written, the next call
    // writes the last 4.
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno);
        }
        data += n;
        size -= n;
    }
}

qint64 PosixFile::readSome(char *data, qint64 size)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, data, size_t(size));
        if (n >= 0)
            return n;
        if (errno != EINTR)
            throw FileError::fromErrno(errno);
    }
}

void PosixFile::syncAndClose()
{
    // The descriptor is given up before anything can throw, so the destructor never closes it a
    // second time.
    const int fd = m_fd;
    m_fd = -1;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;   // EINVAL: cannot be synced at all
    // errno is kept now because close overwrites it; when both fail, the sync failure is the one
    // reported.
    const int syncErrno = errno;
    if (::close(fd) != 0 && synced)
        throw FileError::fromErrno(errno);
    if (!synced)
        throw FileError::fromErrno(syncErrno);
}

void PosixFile::close()
{
    if (::close(std::exchange(m_fd, -1)) != 0)
        throw FileError::fromErrno(errno);
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

void WritebackPacer::wrote(int fd, qint64 size)
{
    m_written += size;
    // Hands over everything not yet handed over once it reaches 4 MiB: after writes of 3 MiB and
    // then 2 MiB, all 5 MiB go at once.
    if (m_written - m_handedOver >= kStep) {
        ::sync_file_range(fd, m_handedOver, m_written - m_handedOver, SYNC_FILE_RANGE_WRITE);
        m_handedOver = m_written;
    }
}

} // namespace qv
