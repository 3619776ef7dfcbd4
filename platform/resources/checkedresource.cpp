#include "platform/resources/checkedresource.h"

#include "platform/resources/crc32c.h"

#include <algorithm>

namespace qv {

CheckedResource::CheckedResource(RangeSource &file, PlacedResource placed)
    : m_file(file), m_placed(std::move(placed)), m_checked(size_t(m_placed.pieces.size()), false)
{
}

std::optional<QByteArray> CheckedResource::read(qint64 offset, qint64 length)
{
    if (m_damaged || offset < 0 || length < 0 || offset > size() || length > size() - offset)
        return std::nullopt;
    const qint64 start = m_placed.offset + offset;
    const qint64 end = start + length;
    const auto &pieces = m_placed.pieces;
    // The first piece that ends after the start.
    const auto first = std::upper_bound(pieces.cbegin(), pieces.cend(), start,
                                        [](qint64 at, const ResourcePiece &p) { return at < p.offset + p.size; });
    for (auto piece = first; piece != pieces.cend() && piece->offset < end; ++piece) {
        const qsizetype index = piece - pieces.cbegin();
        if (m_checked[size_t(index)])
            continue;
        std::optional<QByteArray> bytes = m_file.read(piece->offset, piece->size);
        if (!bytes || crc32c(*bytes) != piece->crc) {
            m_damaged = true;
            m_lastPiece = -1;
            m_lastBytes.clear();
            return std::nullopt;
        }
        m_checked[size_t(index)] = true;
        m_lastPiece = index;
        m_lastBytes = std::move(*bytes);
    }
    if (first != pieces.cend() && first - pieces.cbegin() == m_lastPiece && end <= first->offset + first->size) {
        if (start == first->offset && length == first->size)
            return m_lastBytes;
        return m_lastBytes.sliced(start - first->offset, length);
    }
    return m_file.read(start, length);
}

std::optional<CheckedResource> openResource(RangeSource &file, quint32 type, const QString &name)
{
    qint64 blockStart = 0;
    const std::optional<QList<PlacedResource>> dir = readBlockDirectory(file, &blockStart);
    if (!dir)
        return std::nullopt;
    const PlacedResource *entry = findInDirectory(*dir, type, name);
    if (!entry)
        return std::nullopt;
    return CheckedResource(file, *entry);
}

} // namespace qv
