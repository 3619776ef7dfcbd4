#pragma once
// The folder-selection dialog: asks for an existing folder, showing folders only and offering no
// button for making a new one. Tests answer it without a window through an answerer.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace qv {

struct FolderDialogRequest {
    QString caption;
    QString startFolder;  // empty: the desktop
};

// The chosen folder, or an empty text when the user cancelled.
QString selectFolder(QWidget *parent, const FolderDialogRequest &request);

// While an object of this class lives, folder dialogs are answered by `answer` (the chosen
// folder, or nothing for Cancel) without a window.
class FolderDialogAnswerer {
public:
    using Answer = std::function<std::optional<QString>(const FolderDialogRequest &)>;
    explicit FolderDialogAnswerer(Answer answer);
    ~FolderDialogAnswerer();
    FolderDialogAnswerer(const FolderDialogAnswerer &) = delete;
    FolderDialogAnswerer &operator=(const FolderDialogAnswerer &) = delete;

private:
    Answer m_previous;
};

} // namespace qv
