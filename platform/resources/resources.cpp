#include "platform/resources/resources.h"

#include "platform/resources/programfile.h"
#include "platform/resources/resourceblock.h"
#include "platform/resources/systemerror.h"

#include <cerrno>

namespace qv {

void updateResource(const QString &path, quint32 type, const QString &name, quint16 language,
                    const QByteArray &data, const QList<qint64> &cuts)
{
    if (name.size() > kMaxNameLength)
        throw SystemError(ENAMETOOLONG);
    const ProgramFile file = readProgramFile(path);
    MemoryByteSource source(file.bytes);
    BlockState state;
    const ResourceDirectory dir = readResourceDirectory(source, &state);
    if (state == BlockState::Damaged)
        throw SystemError(ENOEXEC);

    QList<Resource> kept;
    for (const Resource &e : dir.resources) {
        if (e.type == type && e.language == language
            && e.name.compare(name, Qt::CaseInsensitive) == 0)
            continue;
        kept.append(e);
    }
    if (kept.size() >= qsizetype(kMaxEntries))
        throw SystemError(ENOSPC);
    kept.append({type, name, language, data, cuts});

    QByteArray out = file.bytes.left(dir.blockStart);
    out.append(encodeResourceBlock(dir.blockStart, kept));
    replaceProgramFile(path, out, file.mode);
}

std::optional<QByteArray> findResource(RangeSource &file, quint32 type, const QString &name)
{
    const ResourceDirectory dir = readResourceDirectory(file);
    const Resource *entry = findInDirectory(dir, type, name);
    if (!entry)
        return std::nullopt;
    return entry->data;
}

} // namespace qv
