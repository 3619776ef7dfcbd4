#include "platform/resources/resourceblock.h"

#include "platform/resources/crc32c.h"

#include <QtEndian>
#include <optional>

namespace qv {

namespace {

// Reads little-endian fields from a byte array; any read past the end makes it fail for good.
class FieldReader {
public:
    explicit FieldReader(const QByteArray &bytes) : m_bytes(bytes) {}

    template <typename T> T take()
    {
        if (!has(sizeof(T))) {
            m_failed = true;
            return T{};
        }
        T value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += sizeof(T);
        return value;
    }
    QString takeUtf16(qsizetype units)
    {
        if (!has(units * 2)) {
            m_failed = true;
            return {};
        }
        QString text(units, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(m_bytes.constData() + m_pos, units, text.data());
        m_pos += units * 2;
        return text;
    }
    bool failed() const { return m_failed; }
    bool atEnd() const { return m_pos == m_bytes.size(); }

private:
    bool has(qsizetype n) const { return !m_failed && n <= m_bytes.size() - m_pos; }

    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

template <typename T> void put(QByteArray &out, T value)
{
    char buf[sizeof(T)];
    qToLittleEndian<T>(value, buf);
    out.append(buf, sizeof(T));
}

struct Trailer {
    qint64 blockStart = 0;
    qint64 directoryOffset = 0;
    quint32 directorySize = 0;
    quint32 directoryCrc = 0;
    quint32 entryCount = 0;
};

// The trailer's fields, each checked against the file's size; nullopt when anything is off.
std::optional<Trailer> checkedTrailer(const QByteArray &bytes, qint64 fileSize)
{
    FieldReader in(bytes);
    const quint64 blockStart = in.take<quint64>();
    const quint64 directoryOffset = in.take<quint64>();
    Trailer t;
    t.directorySize = in.take<quint32>();
    t.directoryCrc = in.take<quint32>();
    t.entryCount = in.take<quint32>();
    const quint32 version = in.take<quint32>();
    const quint64 directoryEnd = quint64(fileSize - kTrailerSize);
    if (in.failed() || version != kResourceBlockVersion || t.entryCount > kMaxEntries
        || t.directorySize > kMaxDirectorySize || directoryOffset > directoryEnd
        || directoryEnd - directoryOffset != t.directorySize || blockStart > directoryOffset)
        return std::nullopt;
    t.blockStart = qint64(blockStart);
    t.directoryOffset = qint64(directoryOffset);
    return t;
}

struct Placed {
    Resource resource;
    qint64 offset = 0;
    qint64 size = 0;
    quint32 crc = 0;
};

std::optional<QList<Resource>> checkedResources(ByteSource &file, const Trailer &t,
                                                const QByteArray &directory)
{
    FieldReader in(directory);
    QList<Placed> entries;
    for (quint32 i = 0; i < t.entryCount; ++i) {
        Resource e;
        e.type = in.take<quint32>();
        e.language = in.take<quint16>();
        const quint16 nameLength = in.take<quint16>();
        if (nameLength > kMaxNameLength)
            return std::nullopt;
        e.name = in.takeUtf16(nameLength);
        const quint64 offset = in.take<quint64>();
        const quint64 size = in.take<quint64>();
        const quint32 crc = in.take<quint32>();
        if (in.failed() || offset < quint64(t.blockStart) || offset > quint64(t.directoryOffset)
            || size > quint64(t.directoryOffset) - offset)
            return std::nullopt;
        entries.append({std::move(e), qint64(offset), qint64(size), crc});
    }
    if (!in.atEnd())
        return std::nullopt;
    QList<Resource> resources;
    for (Placed &p : entries) {
        std::optional<QByteArray> data = file.read(p.offset, p.size);
        if (!data || crc32c(*data) != p.crc)
            return std::nullopt;
        p.resource.data = std::move(*data);
        resources.append(std::move(p.resource));
    }
    return resources;
}

} // namespace

ResourceDirectory readResourceDirectory(ByteSource &file, BlockState *state)
{
    auto report = [state](BlockState s) {
        if (state)
            *state = s;
    };
    ResourceDirectory none;
    none.blockStart = file.size();
    report(BlockState::None);

    const qint64 fileSize = file.size();
    if (fileSize < kTrailerSize)
        return none;
    const std::optional<QByteArray> trailer = file.read(fileSize - kTrailerSize, kTrailerSize);
    if (!trailer || !trailer->endsWith(kResourceBlockMagic))
        return none;

    report(BlockState::Damaged);
    const std::optional<Trailer> t = checkedTrailer(*trailer, fileSize);
    if (!t)
        return none;
    const std::optional<QByteArray> directory = file.read(t->directoryOffset, t->directorySize);
    if (!directory || crc32c(*directory) != t->directoryCrc)
        return none;
    std::optional<QList<Resource>> resources = checkedResources(file, *t, *directory);
    if (!resources)
        return none;

    report(BlockState::Valid);
    ResourceDirectory dir;
    dir.hasBlock = true;
    dir.blockStart = t->blockStart;
    dir.resources = std::move(*resources);
    return dir;
}

const Resource *findInDirectory(const ResourceDirectory &dir, quint32 type, const QString &name)
{
    const Resource *found = nullptr;
    for (const Resource &e : dir.resources) {
        if (e.type != type || e.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (e.language == 0)
            return &e;
        if (!found)
            found = &e;
    }
    return found;
}

QByteArray encodeResourceBlock(qint64 blockStart, const QList<Resource> &resources)
{
    QByteArray block;
    QByteArray directory;
    qint64 offset = blockStart;
    for (const Resource &r : resources) {
        Q_ASSERT(r.name.size() <= kMaxNameLength);
        block.append(r.data);
        put<quint32>(directory, r.type);
        put<quint16>(directory, r.language);
        put<quint16>(directory, quint16(r.name.size()));
        for (const QChar ch : r.name)
            put<quint16>(directory, ch.unicode());
        put<quint64>(directory, quint64(offset));
        put<quint64>(directory, quint64(r.data.size()));
        put<quint32>(directory, crc32c(r.data));
        offset += r.data.size();
    }
    block.append(directory);
    put<quint64>(block, quint64(blockStart));
    put<quint64>(block, quint64(offset));
    put<quint32>(block, quint32(directory.size()));
    put<quint32>(block, crc32c(directory));
    put<quint32>(block, quint32(resources.size()));
    put<quint32>(block, kResourceBlockVersion);
    block.append(kResourceBlockMagic);
    return block;
}

} // namespace qv
