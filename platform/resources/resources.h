#pragma once
// Resources of program files: the writer's update and the reader's look-up.
// The block's byte layout is in resourceblock.h.

#include "platform/resources/bytesource.h"
#include "platform/resources/programfile.h"
#include "platform/resources/resourceblock.h"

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

// Writes `target` anew as `program` (its own bytes and the resources it carries) with the
// resource `head` added, replacing one of the same type, name and language; its bytes come from
// `read` a part at a time, so they need never be all in memory. Raises SystemError as
// updateResource does; `target` is replaced only once every byte was written.
void writeProgramWithResource(const ProgramFile &program, const QString &target, const ResourceHead &head,
                              const ResourceBlockWriter::Read &read);

// The bytes of the resource of that type and name in the program file, or nullopt when the file
// carries none or its block does not check out.
std::optional<QByteArray> findResource(RangeSource &file, quint32 type, const QString &name);

} // namespace qv
