#include "studio/window/hyperlinktarget.h"

#include "platform/core/errors.h"
#include "platform/core/posixfile.h"
#include "platform/ui/shellopen.h"
#include "studio/window/windowtexts.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

const QStringList kOpenedSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                    QStringLiteral("mailto"), QStringLiteral("file")};

// Files the desktop would run rather than show: programs, libraries, scripts, launchers.
const QStringList kProgramTypes = {
    QStringLiteral("application/x-executable"),      QStringLiteral("application/x-pie-executable"),
    QStringLiteral("application/x-sharedlib"),       QStringLiteral("application/x-shellscript"),
    QStringLiteral("application/x-desktop"),         QStringLiteral("application/x-ms-dos-executable"),
    QStringLiteral("application/x-msdownload"),      QStringLiteral("application/x-msi"),
    QStringLiteral("application/x-ms-shortcut"),     QStringLiteral("application/x-bat"),
    QStringLiteral("application/x-java-archive"),    QStringLiteral("application/x-java-jnlp-file"),
    QStringLiteral("application/vnd.appimage"),      QStringLiteral("application/x-perl"),
    QStringLiteral("text/x-python"),                 QStringLiteral("text/x-python3"),
    QStringLiteral("application/x-ruby"),            QStringLiteral("application/x-csh"),
};

// A scheme of two letters or more: one letter before a colon is a drive ("C:\book\a.pdf").
bool hasScheme(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

bool isProgramType(const QMimeType &type)
{
    return std::any_of(kProgramTypes.begin(), kProgramTypes.end(),
                       [&](const QString &program) { return type.inherits(program); });
}

// The first bytes of a regular file, read without blocking; nothing for anything else (a FIFO,
// a device), which is never read.
std::optional<QByteArray> headOfRegularFile(const QString &path)
{
    PosixFile file(::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!file.isOpen() || ::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    QByteArray head(4096, Qt::Uninitialized);
    const ssize_t got = ::read(file.fd(), head.data(), size_t(head.size()));
    head.truncate(std::max<ssize_t>(got, 0));
    return head;
}

// What the file is, not what it is called: the name of a link is not the name of its file, and
// a program may take any name. A program's or script's first bytes, or contents of a program
// type, make it a program; so does the executable bit on contents of no known document type.
// A file marked executable whose contents are a document (files on some removable disks are
// all so marked) stays a document.
bool isProgramFile(const QString &path)
{
    const QString end = QFileInfo(path).canonicalFilePath();  // every link followed
    if (end.isEmpty())
        return false;  // nothing there: the desktop finds nothing to open either
    const std::optional<QByteArray> head = headOfRegularFile(end);
    if (!head)
        return false;
    if (head->startsWith("\x7f" "ELF") || head->startsWith("#!") || head->startsWith("MZ"))
        return true;
    const QMimeDatabase types;
    const QMimeType byContents = types.mimeTypeForData(*head);
    if (isProgramType(byContents) || isProgramType(types.mimeTypeForFile(end, QMimeDatabase::MatchExtension))
        || isProgramType(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension)))
        return true;
    return QFileInfo(end).isExecutable() && byContents.isDefault();
}

QUrl checkedFileUrl(const QString &path, const QString &target)
{
    if (isProgramFile(path))
        throw Error(text::window::linkToProgram.arg(target));
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

} // namespace

QUrl hyperlinkUrl(const QString &target)
{
    const QString trimmed = target.trimmed();
    if (hasScheme(trimmed)) {
        const QUrl url(trimmed, QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || !kOpenedSchemes.contains(scheme))
            throw Error(text::window::linkSchemeRefused.arg(target));
        return scheme == QLatin1String("file") ? checkedFileUrl(url.toLocalFile(), target) : url;
    }
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
    return checkedFileUrl(trimmed, target);
}

void openHyperlinkTarget(const QString &target)
{
    if (target.trimmed().isEmpty())
        return;  // a hot picture without a target, such as a formula
    shellOpenUrl(hyperlinkUrl(target));
}

} // namespace qv
