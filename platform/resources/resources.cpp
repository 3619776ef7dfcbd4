/*
 * Rewrites a program file's resource block. The existing block is read and checked, and the entry
 * being replaced is dropped. Then the program's own bytes, followed by a fresh block of the kept
 * resources and the new one, go out through replaceProgramFile. updateResource feeds this from an
 * in-memory array; findResource reads a whole block and copies out one resource's bytes.
 */
#include "platform/resources/resources.h"

#include "platform/resources/programfile.h"
#include "platform/resources/resourceblock.h"
#include "platform/resources/systemerror.h"

#include <cerrno>

namespace qv {

void writeProgramWithResource(const ProgramFile &program, const QString &target, const ResourceHead &head,
                              const ResourceBlockWriter::Read &read)
{
    if (head.name.size() > kMaxNameLength)
        throw SystemError(ENAMETOOLONG);
    MemoryByteSource source(program.bytes);
    BlockState state;
    const ResourceDirectory dir = readResourceDirectory(source, &state);
    // A file without a block (None) goes on with an empty list; only a damaged block is refused.
    if (state == BlockState::Damaged)
        throw SystemError(ENOEXEC);

    QList<Resource> kept;
    for (const Resource &e : dir.resources) {
        if (e.type == head.type && e.language == head.language
            && e.name.compare(head.name, Qt::CaseInsensitive) == 0)
            continue;
        kept.append(e);
    }
    // One more entry is added below, so 1024 kept entries would make 1025, past kMaxEntries.
    if (kept.size() >= qsizetype(kMaxEntries))
        throw SystemError(ENOSPC);

    replaceProgramFile(target, program.mode, [&](const ProgramBytesWriter &write) {
        // Only the bytes before blockStart are copied, so the old block is dropped and rebuilt
        // from kept plus head.
        write(QByteArrayView(program.bytes).first(dir.blockStart));
        ResourceBlockWriter block(dir.blockStart, kept.size() + 1, write);
        for (const Resource &r : kept)
            block.add(r);
        block.add(head, read);
        block.finish();
    });
}

void updateResource(const QString &path, quint32 type, const QString &name, quint16 language,
                    const QByteArray &data, const QList<qint64> &cuts)
{
    if (name.size() > kMaxNameLength)
        throw SystemError(ENAMETOOLONG);
    writeProgramWithResource(readProgramFile(path), path, {type, name, language, data.size(), cuts},
                             [&data](qint64 offset, qint64 length) { return QByteArrayView(data).sliced(offset, length); });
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
