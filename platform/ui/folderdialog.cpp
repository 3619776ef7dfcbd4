/*
 * Chooses a folder either through the installed answerer or through Qt's own directory dialog,
 * opened where folderDialogStart finds an existing folder.
 */
#include "platform/ui/folderdialog.h"

#include "platform/ui/filelistlocale.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv {

QString folderDialogStart(const QString &startFolder)
{
    // The candidates are tried in order. An empty text, a missing path or a plain file falls
    // through to the next, and the home folder is taken last without a check.
    for (const QString &folder : {startFolder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

QString selectFolder(QWidget *parent, const FolderDialogRequest &request)
{
    // An answerer's empty optional gives an empty text, just as Cancel does.
    if (const auto &answer = FolderDialogAnswerer::current())
        return answer(request).value_or(QString());
    QFileDialog dialog(parent, request.caption, folderDialogStart(request.startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    // Read-only: the dialog offers no way to make a new folder. Qt's own dialog, which speaks
    // the program's language.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    useProgramLocaleInFileList(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace qv
