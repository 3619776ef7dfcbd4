#include "platform/core/regularfile.h"

#include "platform/core/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>

namespace qv {

namespace {

// The system's own words for the last failure, as the file dialogs and Qt give them.
FileError systemError()
{
    return FileError(qt_error_string(errno));
}

int openWithoutWaiting(const QString &path)
{
    // O_NONBLOCK: a FIFO opens at once even with no writer (and is then refused below).
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw systemError();
    return fd;
}

// The kernel's own file systems, whose files tell their size falsely or not at all.
bool onKernelFileSystem(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return true;
    switch (fs.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

RegularFile::RegularFile(const QString &path) : m_file(openWithoutWaiting(path))
{
    struct stat st {};
    if (::fstat(m_file.fd(), &st) != 0)
        throw systemError();
    if (!S_ISREG(st.st_mode) || onKernelFileSystem(m_file.fd()))
        throw FileError(text::core::notRegularFile);
    m_size = st.st_size;
}

QByteArray RegularFile::head(qint64 count)
{
    return readAt(0, std::min(count, m_size));
}

QByteArray RegularFile::readAll()
{
    return readAt(0, m_size);
}

QByteArray RegularFile::readAt(qint64 offset, qint64 count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_file.fd(), bytes.data() + done, size_t(count - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw systemError();
        if (n == 0)
            break;  // the file shrank meanwhile
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace qv
