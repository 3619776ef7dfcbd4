#include "platform/ui/folderdialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace qv {

QString selectFolder(QWidget *parent, const FolderDialogRequest &request)
{
    if (const auto &answer = FolderDialogAnswerer::current())
        return answer(request).value_or(QString());
    const QString start = request.startFolder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                              : request.startFolder;
    // Read-only: the dialog offers no way to make a new folder.
    return QFileDialog::getExistingDirectory(parent, request.caption, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

} // namespace qv
