/*
 * Keeps work folders under a folder of the user's own in the temporary folder, refuses links,
 * non-folders and folders of another owner, and creates files there anew. workFolder walks the
 * user's folder and then the named one, making or checking each. Checks go through a descriptor
 * opened without following links, and each refusal comes as a WorkFolderError that names the
 * entry.
 */
#include "platform/core/workfolder.h"

#include "platform/core/bufferedfilesink.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

uid_t expectedOwner()
{
    const WorkFolderOwner::Function &owner = WorkFolderOwner::current();
    // An installed WorkFolderOwner override wins, so tests can make a folder count as someone
    // else's.
    return owner ? owner() : ::geteuid();
}

QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

// Why an entry that would not open as a folder without following links is refused.
[[noreturn]] void refuseEntry(const QString &path, int openErrno)
{
    struct stat st {};
    // lstat looks at the entry itself, so a link is reported as a link and not as what it leads
    // to.
    if (::lstat(nativePath(path).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            throw WorkFolderError(text::core::workFolderIsLinkFormat.arg(shown(path)));
        if (!S_ISDIR(st.st_mode))
            throw WorkFolderError(text::core::workFolderNotFolderFormat.arg(shown(path)));
        // A folder the user may not even open: someone else's, or one made unusable.
        if (st.st_uid != expectedOwner())
            throw WorkFolderError(text::core::workFolderForeignFormat.arg(shown(path)));
        // The user's own folder still would not open, so the system's reason is given, wrapped so
        // that the how-to-go-on text follows.
        throw WorkFolderError(fileErrorAbout(path, openErrno).message());
    }
    throw fileErrorAbout(path, openErrno);
}

// No entry of that name at all, not even a link that leads nowhere.
bool nothingThere(const QString &path)
{
    struct stat st {};
    // A dangling link, or an entry lstat fails on for another reason, counts as there, so it is
    // checked and not left alone.
    return ::lstat(nativePath(path).constData(), &st) != 0 && errno == ENOENT;
}

} // namespace

QString userTempFolder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("quirevane-%1").arg(::geteuid()));
}

void checkOwnFolder(const QString &path)
{
    // Opened without following a link, then looked at through the descriptor: what is checked
    // is what is narrowed.
    PosixFile folder(::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen())
        refuseEntry(path, errno);
    struct stat st {};
    if (::fstat(folder.fd(), &st) != 0)
        throw fileErrorAbout(path, errno);
    if (st.st_uid != expectedOwner())
        throw WorkFolderError(text::core::workFolderForeignFormat.arg(shown(path)));
    // Only the group and other bits are tested: a folder at 0700 or 0500 is left as it is, and a
    // 0755 one becomes 0700.
    if ((st.st_mode & 077) != 0 && ::fchmod(folder.fd(), 0700) != 0)
        throw fileErrorAbout(path, errno);
}

void makeOwnFolder(const QString &path)
{
    // EEXIST is not a failure, because checkOwnFolder then judges whatever entry is there.
    if (::mkdir(nativePath(path).constData(), 0700) != 0 && errno != EEXIST)
        throw WorkFolderError(
            text::core::cannotMakeFolderFormat.arg(shown(path), FileError::fromErrno(errno).message()));
    checkOwnFolder(path);
}

QString workFolder(const QString &name, MissingFolder missing)
{
    const QString base = userTempFolder();
    const QString folder = QDir(base).filePath(name);
    // The user's folder comes first, so with Leave a missing user's folder ends the walk before
    // anything inside it is looked at.
    for (const QString &path : {base, folder}) {
        if (missing == MissingFolder::Make)
            makeOwnFolder(path);
        else if (missing == MissingFolder::Fail || !nothingThere(path))
            checkOwnFolder(path);
        else
            break;  // missing, and so is everything in it
    }
    return folder;
}

PosixFile createNewFile(const QString &path, mode_t mode)
{
    const QByteArray native = nativePath(path);
    // Removing first means a link or file left under the name is never written through; O_EXCL
    // then fails if something appears again.
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        throw fileErrorAbout(path, errno);
    PosixFile file(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.isOpen())
        throw fileErrorAbout(path, errno);
    return file;
}

void writeNewFile(const QString &path, const QByteArray &bytes)
{
    writeNewFile(path, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

void writeNewFile(const QString &path, const std::function<void(ByteSink &)> &produce)
{
    PosixFile file = createNewFile(path);
    try {
        BufferedFileSink sink(file, false);
        produce(sink);
        sink.flush();
        // close is called here so that a delayed write error is caught and the file is removed.
        file.close();
    } catch (const FileError &error) {
        ::unlink(nativePath(path).constData());
        throw FileError(text::core::fileErrorFormat.arg(shown(path), error.message()));
    }
}

FileError fileErrorAbout(const QString &path, int errnoValue)
{
    return FileError(text::core::fileErrorFormat.arg(shown(path), FileError::fromErrno(errnoValue).message()));
}

} // namespace qv
