#pragma once
// Small pictures for the editing commands, drawn here so that the ribbon looks the same on
// every desktop, whatever icon theme it has (or none).

#include <QIcon>
#include <QString>

namespace qv::editing {

// The named command's icon; a null icon for a command shown by its caption alone.
QIcon editingIcon(const QString &name);

} // namespace qv::editing
