/*
 * Defines a block of resources laid out as the resources' bytes back to back from blockStart, then
 * a directory, then a fixed trailer ending in a magic, all little-endian. Reading starts from the
 * file's end: it checks the trailer against the file size, checks the directory's CRC, and parses
 * every entry and piece with bounds checks. readResourceDirectory also reads and checks every
 * resource's bytes. The writer streams data through a callback while building the directory in
 * memory, and finish() appends the directory and trailer.
 */
#include "platform/resources/resourceblock.h"

#include "platform/resources/crc32c.h"

#include <QtEndian>
#include <optional>

namespace qv {

namespace {

// Reads little-endian fields from a byte array; any read past the end makes it fail for good.
class FieldReader {
public:
    // The reader keeps a reference, so the array must outlive it.
    explicit FieldReader(const QByteArray &bytes) : m_bytes(bytes) {}

    template <typename T> T take()
    {
        // After one failed take every later take fails too and gives zero, so callers test
        // failed() once after a group of fields.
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
        // The length is in UTF-16 code units of two bytes each.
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
    // Written as n ≤ size − pos so that pos + n cannot overflow.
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
    // The offsets are read unsigned, so a huge value cannot turn negative before it is compared.
    const quint64 blockStart = in.take<quint64>();
    const quint64 directoryOffset = in.take<quint64>();
    Trailer t;
    t.directorySize = in.take<quint32>();
    t.directoryCrc = in.take<quint32>();
    t.entryCount = in.take<quint32>();
    const quint32 version = in.take<quint32>();
    // The directory ends where the trailer begins. The caller has already made sure the file holds
    // at least a trailer.
    const quint64 directoryEnd = quint64(fileSize - kTrailerSize);
    // The directory must fill exactly the space up to the trailer. For example, a directory ending
    // at 960 that starts at 900 must declare 60 bytes. The block start may not lie after the
    // directory.
    if (in.failed() || version != kResourceBlockVersion || t.entryCount > kMaxEntries
        || t.directorySize > kMaxDirectorySize || directoryOffset > directoryEnd
        || directoryEnd - directoryOffset != t.directorySize || blockStart > directoryOffset)
        return std::nullopt;
    t.blockStart = qint64(blockStart);
    t.directoryOffset = qint64(directoryOffset);
    return t;
}

// The directory's entries, each checked against the block's bounds, its pieces against the
// entry; nullopt when anything is off.
std::optional<QList<PlacedResource>> placedEntries(const Trailer &t, const QByteArray &directory)
{
    FieldReader in(directory);
    QList<PlacedResource> entries;
    // The piece budget is shared by all entries, which bounds the total pieces, and so what
    // reserve() below allocates, whatever counts the file holds.
    quint32 piecesLeft = kMaxPieces;
    for (quint32 i = 0; i < t.entryCount; ++i) {
        PlacedResource e;
        e.type = in.take<quint32>();
        e.language = in.take<quint16>();
        const quint16 nameLength = in.take<quint16>();
        // The name length is checked before the name is read.
        if (nameLength > kMaxNameLength)
            return std::nullopt;
        e.name = in.takeUtf16(nameLength);
        const quint64 offset = in.take<quint64>();
        const quint64 size = in.take<quint64>();
        const quint32 pieceCount = in.take<quint32>();
        // Data must lie between the block start and the directory; the size is compared by
        // subtraction after the offset is known to be in range, so nothing overflows. A count of
        // zero is rejected because the writer gives every resource at least one piece.
        if (in.failed() || offset < quint64(t.blockStart) || offset > quint64(t.directoryOffset)
            || size > quint64(t.directoryOffset) - offset || pieceCount == 0 || pieceCount > piecesLeft)
            return std::nullopt;
        piecesLeft -= pieceCount;
        e.offset = qint64(offset);
        e.size = qint64(size);
        quint64 pieceOffset = offset;
        quint64 left = size;
        e.pieces.reserve(pieceCount);
        for (quint32 p = 0; p < pieceCount; ++p) {
            const quint64 pieceSize = in.take<quint64>();
            const quint32 crc = in.take<quint32>();
            // Pieces are laid back to back from the resource's offset, each fitting in what is
            // left. For example, a size of 150 split as 100 + 50 places them at offset and offset
            // + 100, leaving 0.
            if (in.failed() || pieceSize > left)
                return std::nullopt;
            e.pieces.append({qint64(pieceOffset), qint64(pieceSize), crc});
            pieceOffset += pieceSize;
            left -= pieceSize;
        }
        if (left != 0)
            return std::nullopt;
        entries.append(std::move(e));
    }
    // Leftover directory bytes mean the entry count does not match, so the directory is rejected.
    if (!in.atEnd())
        return std::nullopt;
    return entries;
}

// The resource's bytes once all its pieces checked out.
std::optional<QByteArray> checkedData(RangeSource &file, const PlacedResource &entry)
{
    std::optional<QByteArray> data = file.read(entry.offset, entry.size);
    if (!data)
        return std::nullopt;
    for (const ResourcePiece &piece : entry.pieces) {
        // Piece offsets are file offsets, so entry.offset is subtracted to index into data.
        if (crc32c(QByteArrayView(*data).sliced(piece.offset - entry.offset, piece.size)) != piece.crc)
            return std::nullopt;
    }
    return data;
}

// The pieces' ends inside a resource of `size` bytes, from the cuts the writer was given; at most
// `*extraCuts` of them are taken (and counted off), so the block never holds more than kMaxPieces.
QList<qint64> pieceEnds(const QList<qint64> &cuts, qint64 size, qsizetype *extraCuts)
{
    QList<qint64> ends;
    for (const qint64 cut : cuts) {
        if (*extraCuts == 0)
            break;
        // A cut is taken only if it is above the previous end and below size. For example, cuts
        // {50, 30, 150, 100} with size 120 give {50, 100, 120}. Size is always appended, so a
        // 0-byte resource gets one empty piece.
        if (cut > (ends.isEmpty() ? 0 : ends.last()) && cut < size) {
            ends.append(cut);
            --*extraCuts;
        }
    }
    ends.append(size);
    return ends;
}

} // namespace

std::optional<QList<PlacedResource>> readBlockDirectory(RangeSource &file, qint64 *blockStart,
                                                        BlockState *state)
{
    auto report = [state](BlockState s) {
        if (state)
            *state = s;
    };
    // None means no block was recognised.
    report(BlockState::None);
    const qint64 fileSize = file.size();
    if (fileSize < kTrailerSize)
        return std::nullopt;
    const std::optional<QByteArray> trailer = file.read(fileSize - kTrailerSize, kTrailerSize);
    // Without the magic at the end, the file carries no block, and the state stays None rather
    // than Damaged.
    if (!trailer || !trailer->endsWith(kResourceBlockMagic))
        return std::nullopt;

    // From here on a block is present, so any failure reports Damaged until every check has
    // passed.
    report(BlockState::Damaged);
    const std::optional<Trailer> t = checkedTrailer(*trailer, fileSize);
    if (!t)
        return std::nullopt;
    const std::optional<QByteArray> directory = file.read(t->directoryOffset, t->directorySize);
    if (!directory || crc32c(*directory) != t->directoryCrc)
        return std::nullopt;
    std::optional<QList<PlacedResource>> entries = placedEntries(*t, *directory);
    if (!entries)
        return std::nullopt;
    report(BlockState::Valid);
    *blockStart = t->blockStart;
    return entries;
}

ResourceDirectory readResourceDirectory(RangeSource &file, BlockState *state)
{
    ResourceDirectory none;
    // With no block, blockStart is the file size, so the whole file counts as lying before the
    // block.
    none.blockStart = file.size();
    qint64 blockStart = 0;
    const std::optional<QList<PlacedResource>> entries = readBlockDirectory(file, &blockStart, state);
    if (!entries)
        return none;
    ResourceDirectory dir;
    dir.hasBlock = true;
    dir.blockStart = blockStart;
    for (const PlacedResource &e : *entries) {
        std::optional<QByteArray> data = checkedData(file, e);
        // A single failing resource overrides the Valid state and discards the whole directory.
        if (!data) {
            if (state)
                *state = BlockState::Damaged;
            return none;
        }
        dir.resources.append({e.type, e.name, e.language, std::move(*data), {}});
    }
    return dir;
}

namespace {

template <typename Entry> const Entry *findEntry(const QList<Entry> &entries, quint32 type, const QString &name)
{
    const Entry *found = nullptr;
    for (const Entry &e : entries) {
        // The type must match exactly; the name is compared ignoring case.
        if (e.type != type || e.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Language 0 wins at once; otherwise the first match in directory order is kept. For
        // example, entries in languages 1033 and 0 give the second.
        if (e.language == 0)
            return &e;
        if (!found)
            found = &e;
    }
    return found;
}

} // namespace

const Resource *findInDirectory(const ResourceDirectory &dir, quint32 type, const QString &name)
{
    return findEntry(dir.resources, type, name);
}

const PlacedResource *findInDirectory(const QList<PlacedResource> &dir, quint32 type, const QString &name)
{
    return findEntry(dir, type, name);
}

// Every resource gets one piece, so the cuts left to share are kMaxPieces minus the resource
// count. m_offset starts at blockStart, so the recorded offsets are file offsets once the block is
// written there.
ResourceBlockWriter::ResourceBlockWriter(qint64 blockStart, qsizetype resourceCount, Write write)
    : m_blockStart(blockStart), m_offset(blockStart), m_extraCuts(qsizetype(kMaxPieces) - resourceCount),
      m_write(std::move(write))
{
}

void ResourceBlockWriter::add(const ResourceHead &head, const Read &read)
{
    // The name's length is stored in 16 bits.
    Q_ASSERT(head.name.size() <= kMaxNameLength);
    put<quint32>(m_directory, head.type);
    put<quint16>(m_directory, head.language);
    put<quint16>(m_directory, quint16(head.name.size()));
    for (const QChar ch : head.name)
        put<quint16>(m_directory, ch.unicode());
    put<quint64>(m_directory, quint64(m_offset));
    put<quint64>(m_directory, quint64(head.size));
    const QList<qint64> ends = pieceEnds(head.cuts, head.size, &m_extraCuts);
    put<quint32>(m_directory, quint32(ends.size()));
    qint64 start = 0;
    for (const qint64 end : ends) {
        quint32 crc = 0;
        // The read callback may return fewer bytes than asked for, so the loop repeats until the
        // piece is covered. The CRC is chained across the chunks, and each chunk is written as it
        // comes.
        for (qint64 at = start; at < end;) {
            const QByteArrayView bytes = read(at, end - at);
            // An empty chunk would stop the loop from advancing.
            Q_ASSERT(!bytes.isEmpty() && bytes.size() <= end - at);
            crc = crc32c(bytes, crc);
            m_write(bytes);
            at += bytes.size();
        }
        // The piece's size and CRC are known only after its data has been streamed, which is why
        // the directory is kept in memory until finish().
        put<quint64>(m_directory, quint64(end - start));
        put<quint32>(m_directory, crc);
        start = end;
    }
    // After the last add, m_offset is where the directory begins.
    m_offset += head.size;
    ++m_count;
}

void ResourceBlockWriter::add(const Resource &r)
{
    add({r.type, r.name, r.language, r.data.size(), r.cuts},
        [&r](qint64 offset, qint64 length) { return QByteArrayView(r.data).sliced(offset, length); });
}

void ResourceBlockWriter::finish()
{
    // The fields follow the order checkedTrailer reads them, with the magic last. The size and CRC
    // cover the directory alone.
    QByteArray tail = m_directory;
    put<quint64>(tail, quint64(m_blockStart));
    put<quint64>(tail, quint64(m_offset));
    put<quint32>(tail, quint32(m_directory.size()));
    put<quint32>(tail, crc32c(m_directory));
    put<quint32>(tail, quint32(m_count));
    put<quint32>(tail, kResourceBlockVersion);
    tail.append(kResourceBlockMagic);
    m_write(tail);
}

QByteArray encodeResourceBlock(qint64 blockStart, const QList<Resource> &resources)
{
    QByteArray block;
    // The offsets inside the block assume it will be placed at blockStart in the file.
    ResourceBlockWriter writer(blockStart, resources.size(), [&block](QByteArrayView bytes) { block.append(bytes); });
    for (const Resource &r : resources)
        writer.add(r);
    writer.finish();
    return block;
}

} // namespace qv
