/*
 * Empties a folder depth first and stops at the first entry that cannot go; whatever was deleted
 * before then stays deleted.
 */
#include "studio/export/clearfolder.h"

#include "platform/core/errors.h"
#include "platform/core/posixfile.h"
#include "platform/ui/messagebox.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <unistd.h>

namespace qv {

namespace {
void showMessage(QWidget *owner, const QString &message)
{
    messageBox(owner, {message, QGuiApplication::applicationDisplayName(), QMessageBox::NoIcon, QMessageBox::Ok});
}
} // namespace

bool clearFolder(const QString &dir, QWidget *owner)
{
    const QFileInfo folder(dir);
    // A link is refused before the other tests, which would follow it.
    if (folder.isSymLink() || !folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        showMessage(owner, text::exports::cannotEnterFolder + dir);
        return false;
    }
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (!clearFolder(entry.absoluteFilePath(), owner))
                return false;
            // The subfolder is removed only after it was emptied, since rmdir fails on a folder
            // with entries left.
            if (::rmdir(nativePath(entry.absoluteFilePath()).constData()) != 0)
                throw FileError::fromErrno(errno);
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            showMessage(owner, text::exports::cannotDeleteFile + entry.fileName());
            return false;
        }
    }
    return true;
}

} // namespace qv
