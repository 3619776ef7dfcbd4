#include "platform/core/safefilewriter.h"

#include "platform/core/bufferedfilesink.h"
#include "platform/core/errors.h"
#include "platform/core/posixfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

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

constexpr int kTemporaryTagLength = 8;  // hexadecimal digits between the name and ".tmp"

// ".<name>." and ".tmp" around the tag: the temporary files of a target.
QString temporaryPrefix(const QFileInfo &target) { return QLatin1Char('.') + target.fileName() + QLatin1Char('.'); }
const QString kTemporarySuffix = QStringLiteral(".tmp");

bool isTemporaryOf(const QString &name, const QString &prefix)
{
    if (name.size() != prefix.size() + kTemporaryTagLength + kTemporarySuffix.size() || !name.startsWith(prefix)
        || !name.endsWith(kTemporarySuffix))
        return false;
    for (const QChar c : QStringView(name).mid(prefix.size(), kTemporaryTagLength)) {
        if (!(c.isDigit() && c.unicode() < 0x80) && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

double seconds(const timespec &t) { return double(t.tv_sec) + double(t.tv_nsec) / 1e9; }

// When this process started, on the clock file times use: /proc/self/stat gives the start in
// clock ticks after boot (field 22), which the boot-time clock turns into an age.
std::optional<double> processStartTime()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');  // from field 3
    bool ok = false;
    const double ticks = fields.size() > 19 ? fields[19].toULongLong(&ok) : 0;
    timespec boot {}, now {};
    if (!ok || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    return seconds(now) - (seconds(boot) - ticks / double(::sysconf(_SC_CLK_TCK)));
}

// Temporary files of the target that a killed save left: ours, plain files, older than this
// process, so no save that is still running loses its file.
void removeLeftovers(const QFileInfo &target)
{
    const std::optional<double> start = processStartTime();
    if (!start)
        return;
    const QString prefix = temporaryPrefix(target);
    const QDir folder(target.absolutePath());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isTemporaryOf(name, prefix))
            continue;
        const QByteArray path = nativePath(folder.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && seconds(st.st_mtim) < *start)
            ::unlink(path.constData());
    }
}

// Makes the rename durable. A folder that cannot be synced leaves the save done as it is.
void syncFolder(const QString &folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a path names once every symbolic link on the way is followed, as the system follows
// them: a relative link is taken from the folder the link is in. The last name need not exist.
QString endOfLinks(const QString &path)
{
    constexpr int kMostLinks = 40;  // as many as the system follows before it gives up
    QString current = path;
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        const QByteArray native = nativePath(current);
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(native.constData(), target.data(), target.size());
        if (size < 0) {
            if (errno == EINVAL || errno == ENOENT)
                return current;  // not a link, or nothing there yet
            throw FileError::fromErrno(errno);
        }
        target.truncate(size);
        const QString next = QFile::decodeName(target);
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next;
    }
    throw FileError::fromErrno(ELOOP);
}

// Creates a new file with an unused name beside the target.
int createTemporary(const QString &target, QByteArray &tempPath)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1/%2%3")
                                 .arg(info.absolutePath(), temporaryPrefix(info))
                                 .arg(QRandomGenerator::global()->generate(), kTemporaryTagLength, 16, QLatin1Char('0'))
                             + kTemporarySuffix;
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

FileStamp writeFileSafely(const QString &path, const std::function<void(ByteSink &)> &produce)
{
    const QString target = endOfLinks(path);
    const QByteArray nativeTarget = nativePath(target);
    const std::optional<mode_t> previousMode = checkTargetWritable(nativeTarget);

    removeLeftovers(QFileInfo(target));
    QByteArray tempPath;
    PosixFile file(createTemporary(target, tempPath));
    FileStamp written;
    try {
        if (previousMode && ::fchmod(file.fd(), *previousMode) != 0)
            throw FileError::fromErrno(errno);
        BufferedFileSink sink(file, true);
        produce(sink);
        sink.flush();
        struct stat st {};
        if (::fstat(file.fd(), &st) != 0)
            throw FileError::fromErrno(errno);
        written = fileStampOf(st);
        file.syncAndClose();
        if (::rename(tempPath.constData(), nativeTarget.constData()) != 0)
            throw FileError::fromErrno(errno);
    } catch (...) {
        ::unlink(tempPath.constData());
        throw;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return written;
}

void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace qv
