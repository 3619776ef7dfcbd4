#include "platform/core/safefilewriter.h"

#include "platform/core/errors.h"
#include "platform/core/posixfile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Collects small writes into blocks; large ones go straight to the file.
class BufferedFileSink : public ByteSink {
public:
    explicit BufferedFileSink(PosixFile &file) : m_file(file) { m_buffer.reserve(kBufferSize); }

    void write(const char *data, qint64 size) override
    {
        if (m_buffer.size() + size > kBufferSize)
            flush();
        if (size >= kBufferSize)
            m_file.writeAll(data, size);
        else
            m_buffer.append(data, size);
    }

    void flush()
    {
        m_file.writeAll(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
    }

private:
    static constexpr qint64 kBufferSize = 64 * 1024;
    PosixFile &m_file;
    QByteArray m_buffer;
};

// Refuses a target we could not open for writing; gives its permissions when it exists.
std::optional<mode_t> checkTargetWritable(const QByteArray &target)
{
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError::fromErrno(errno);
    }
    if (S_ISDIR(st.st_mode) || (st.st_mode & 0222) == 0)
        throw FileError::accessDenied();
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        throw FileError::fromErrno(errno);
    return st.st_mode & 07777;
}

// Creates a new file with an unused name beside the target.
int createTemporary(const QString &target, QByteArray &tempPath)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1/.%2.%3.tmp")
                                 .arg(info.absolutePath(), info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        tempPath = nativePath(name);
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            throw FileError::fromErrno(errno);
    }
    throw FileError::fromErrno(EEXIST);
}

} // namespace

void writeFileSafely(const QString &path, const std::function<void(ByteSink &)> &produce)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray nativeTarget = nativePath(target);
    const std::optional<mode_t> previousMode = checkTargetWritable(nativeTarget);

    QByteArray tempPath;
    PosixFile file(createTemporary(target, tempPath));
    try {
        if (previousMode && ::fchmod(file.fd(), *previousMode) != 0)
            throw FileError::fromErrno(errno);
        BufferedFileSink sink(file);
        produce(sink);
        sink.flush();
        file.syncAndClose();
        if (::rename(tempPath.constData(), nativeTarget.constData()) != 0)
            throw FileError::fromErrno(errno);
    } catch (...) {
        ::unlink(tempPath.constData());
        throw;
    }
}

} // namespace qv
