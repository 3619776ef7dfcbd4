#pragma once
// The folder-selection dialog: asks for an existing folder, showing folders only and offering no
// button for making a new one. Tests answer it without a window through an answerer.

#include "platform/core/scopedoverride.h"

#include <QString>
#include <optional>

class QWidget;

namespace qv {

struct FolderDialogRequest {
    QString caption;
    QString startFolder;  // empty: the desktop
};

// The chosen folder, or an empty text when the user cancelled.
QString selectFolder(QWidget *parent, const FolderDialogRequest &request);

// Where the dialog opens: the folder asked for, else the desktop, else the home folder, the
// first of them that exists. A dialog opened in a missing folder could choose nothing.
QString folderDialogStart(const QString &startFolder);

// While an object of this type lives, folder dialogs are answered by its function (the chosen
// folder, or nothing for Cancel) without a window.
using FolderDialogAnswerer =
    ScopedOverride<std::optional<QString>(const FolderDialogRequest &request), struct FolderDialogTag>;

} // namespace qv
