#include "platform/ui/folderdialog.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace qv {

namespace {
FolderDialogAnswerer::Answer &installedAnswer()
{
    static FolderDialogAnswerer::Answer answer;
    return answer;
}
} // namespace

QString selectFolder(QWidget *parent, const FolderDialogRequest &request)
{
    if (const auto &answer = installedAnswer())
        return answer(request).value_or(QString());
    const QString start = request.startFolder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                              : request.startFolder;
    // Read-only: the dialog offers no way to make a new folder.
    return QFileDialog::getExistingDirectory(parent, request.caption, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
}

FolderDialogAnswerer::FolderDialogAnswerer(Answer answer) : m_previous(std::move(installedAnswer()))
{
    installedAnswer() = std::move(answer);
}

FolderDialogAnswerer::~FolderDialogAnswerer() { installedAnswer() = std::move(m_previous); }

} // namespace qv
