#pragma once
// Emptying the HTML Help work folder before each export.

#include <QString>

class QWidget;

namespace qv {

namespace text::exports {
inline const QString cannotEnterFolder = QStringLiteral("Не могу войти в каталог: ");
inline const QString cannotDeleteFile = QStringLiteral("Не могу удалить файл: ");
} // namespace text::exports

// Deletes every file and subfolder inside `dir`, keeping `dir`; true when all went well. A
// folder that cannot be entered or a file that cannot be deleted is named in a message box owned
// by `owner` and ends the clean-up with false; a subfolder that cannot be removed raises
// FileError. A symbolic link is deleted itself, never followed, so nothing outside `dir` goes;
// `dir` itself being a link is a folder that cannot be entered.
bool clearFolder(const QString &dir, QWidget *owner);

} // namespace qv
