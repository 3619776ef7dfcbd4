#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace qv {

void shellOpenUrl(const QUrl &url)
{
    if (const auto &open = ShellOpenOverride::current())
        open(url);
    else
        QDesktopServices::openUrl(url);  // the result is not looked at
}

void shellOpen(const QString &path) { shellOpenUrl(QUrl::fromLocalFile(path)); }

} // namespace qv
