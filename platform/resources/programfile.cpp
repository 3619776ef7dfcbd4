/*
 * Reads a whole program file with its permission bits, and replaces files without ever writing in
 * place. The new bytes go to a mkstemp file beside the target, which is then chmod-ed, synced,
 * closed and renamed over the target. Descriptors are closed by scope. Every system failure is
 * thrown as SystemError carrying errno.
 */
#include "platform/resources/programfile.h"

#include "platform/core/posixfile.h"
#include "platform/resources/systemerror.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Closes a descriptor when it leaves scope, keeping errno of the failure being reported.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) {
            // close can change errno, so it is saved and restored, and destroying a Descriptor
            // leaves errno as the failure set it.
            const int saved = errno;
            ::close(m_fd);
            errno = saved;
        }
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // After release the destructor does not close the descriptor, so an explicit close can be
    // checked for errors without a second close.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

[[noreturn]] void raiseLastError() { throw SystemError(errno); }

void writeAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than offered, so the loop repeats until everything is
        // written. EINTR is retried and any other error is thrown.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseLastError();
        }
        p += n;
        left -= n;
    }
}

} // namespace

ProgramFile readProgramFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of child processes.
    Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        raiseLastError();
    // Anything that is not a regular file, such as a directory or device, is rejected with EINVAL.
    if (!S_ISREG(st.st_mode))
        throw SystemError(EINVAL);
    ProgramFile file;
    // Only permission bits, including setuid, setgid and sticky, are kept; the file-type bits are
    // dropped.
    file.mode = st.st_mode & 07777;
    // The buffer is sized from fstat and truncated below to what was actually read.
    file.bytes.resize(st.st_size);
    qsizetype done = 0;
    while (done < file.bytes.size()) {
        const ssize_t n = ::read(fd.get(), file.bytes.data() + done, size_t(file.bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            raiseLastError();
        if (n == 0)
            break;  // the file shrank while being read: take what is there
        done += n;
    }
    file.bytes.truncate(done);
    return file;
}

void replaceProgramFile(const QString &path, const QByteArray &bytes, mode_t mode)
{
    replaceProgramFile(path, mode, [&bytes](const ProgramBytesWriter &write) { write(bytes); });
}

void replaceProgramFile(const QString &path, mode_t mode, const std::function<void(const ProgramBytesWriter &)> &produce)
{
    // mkstemp rewrites the XXXXXX in the buffer itself. Keeping the temporary file beside the
    // target keeps the rename on one filesystem.
    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    Descriptor fd(::mkstemp(temp.data()));
    if (fd.get() < 0)
        raiseLastError();
    try {
        WritebackPacer pacer;
        produce([&](QByteArrayView bytes) {
            writeAll(fd.get(), bytes);
            pacer.wrote(fd.get(), bytes.size());
        });
        // The order matters: the mode is set before the rename, so the target never shows
        // mkstemp's permissions, and fsync runs before the rename, so the data is on disk before
        // the name points to it. Short-circuiting stops at the first failure.
        if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0 || ::close(fd.release()) != 0
            || ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0)
            raiseLastError();
    } catch (...) {
        ::unlink(temp.constData());
        throw;
    }
}

void copyProgramFile(const QString &source, const QString &target)
{
    const ProgramFile file = readProgramFile(source);
    // The whole source is held in memory between the read and the write.
    replaceProgramFile(target, file.bytes, file.mode);
}

} // namespace qv
