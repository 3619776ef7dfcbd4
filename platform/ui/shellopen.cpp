#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace qv {

namespace {
ShellOpenOverride::Open &installedOpen()
{
    static ShellOpenOverride::Open open;
    return open;
}
} // namespace

void shellOpenUrl(const QUrl &url)
{
    if (const auto &open = installedOpen())
        open(url);
    else
        QDesktopServices::openUrl(url);  // the result is not looked at
}

void shellOpen(const QString &path) { shellOpenUrl(QUrl::fromLocalFile(path)); }

ShellOpenOverride::ShellOpenOverride(Open open) : m_previous(std::move(installedOpen()))
{
    installedOpen() = std::move(open);
}

ShellOpenOverride::~ShellOpenOverride() { installedOpen() = std::move(m_previous); }

} // namespace qv
