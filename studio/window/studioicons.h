#pragma once
// Pictures of the studio's own commands that no standard icon shows.

#include <QIcon>
#include <QString>

namespace qv {

// The named command's picture; a null icon when the command has none of its own here.
QIcon studioIcon(const QString &name);

} // namespace qv
