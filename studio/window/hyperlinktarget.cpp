#include "studio/window/hyperlinktarget.h"

#include "platform/core/errors.h"
#include "platform/ui/shellopen.h"
#include "studio/window/linktexts.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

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

bool isProgramFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    for (const QString &program : kProgramTypes) {
        if (type.inherits(program))
            return true;
    }
    return false;
}

QUrl checkedFileUrl(const QString &path, const QString &target)
{
    if (isProgramFile(path))
        throw Error(text::linkToProgram.arg(target));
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
            throw Error(text::linkSchemeRefused.arg(target));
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
