#pragma once
// Resources of program files: the writer's update and the reader's look-up.
// The block's byte layout is in resourceblock.h.

#include "platform/resources/bytesource.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qv {

// Stores `data` in the program file at `path` as the resource (type, name, language), replacing
// a resource of the same type, name (without letter case) and language and keeping the others.
// The file then carries one block. Raises SystemError: the file's own error when it cannot be
// read or replaced, ENOEXEC when it carries a damaged block, ENAMETOOLONG for a name longer
// than the block allows, ENOSPC when the block holds no more entries. `cuts` are where the data
// is cut into separately checked pieces (resourceblock.h).
void updateResource(const QString &path, quint32 type, const QString &name, quint16 language,
                    const QByteArray &data, const QList<qint64> &cuts = {});

// The bytes of the resource of that type and name in the program file, or nullopt when the file
// carries none or its block does not check out.
std::optional<QByteArray> findResource(RangeSource &file, quint32 type, const QString &name);

} // namespace qv
