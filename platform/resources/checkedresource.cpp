/*
 * Verifies one resource lazily: the first time a read touches a piece, that piece's bytes are
 * CRC-32C checked against the directory, and then it is flagged as checked. The last checked
 * piece's bytes are cached, so small reads inside it need no further file access.
 * readSmallPiecesAhead fills per-piece slots in parallel, which read() then takes instead of
 * reading again. openResource finds the entry through the block directory.
 */
#include "platform/resources/checkedresource.h"

#include "platform/resources/crc32c.h"

#include <algorithm>
#include <thread>

namespace qv {

CheckedResource::CheckedResource(RangeSource &file, PlacedResource placed)
    : m_file(file), m_placed(std::move(placed)), m_checked(size_t(m_placed.pieces.size()), false)
{
}

std::optional<QByteArray> CheckedResource::read(qint64 offset, qint64 length)
{
    // Once damaged, every read fails. The bounds are compared by subtraction so they cannot
    // overflow.
    if (m_damaged || offset < 0 || length < 0 || offset > size() || length > size() - offset)
        return std::nullopt;
    const qint64 start = m_placed.offset + offset;
    const qint64 end = start + length;
    const auto &pieces = m_placed.pieces;
    // The first piece that ends after the start: most reads fall in the piece read last.
    const auto endsAfter = [](qint64 at, const ResourcePiece &p) { return at < p.offset + p.size; };
    // Fast path: when the start lies in the last checked piece, the binary search is skipped.
    const bool inLast = m_lastPiece >= 0 && start >= pieces[m_lastPiece].offset
                        && endsAfter(start, pieces[m_lastPiece]);
    const auto first = inLast ? pieces.cbegin() + m_lastPiece
                              : std::upper_bound(pieces.cbegin(), pieces.cend(), start, endsAfter);
    // This visits every piece overlapping [start, end), stopping at the first piece that begins at
    // or after end.
    for (auto piece = first; piece != pieces.cend() && piece->offset < end; ++piece) {
        const qsizetype index = piece - pieces.cbegin();
        if (m_checked[size_t(index)])
            continue;
        std::optional<QByteArray> bytes;
        if (size_t(index) < m_ahead.size() && m_ahead[size_t(index)])
            bytes = std::exchange(m_ahead[size_t(index)], std::nullopt);  // checked when read ahead
        else if (!(bytes = m_file.read(piece->offset, piece->size)) || crc32c(*bytes) != piece->crc)
            bytes.reset();
        if (!bytes) {
            // One bad piece marks the whole resource damaged and drops the cache.
            m_damaged = true;
            m_lastPiece = -1;
            m_lastBytes.clear();
            return std::nullopt;
        }
        m_checked[size_t(index)] = true;
        m_lastPiece = index;
        m_lastBytes = std::move(*bytes);
    }
    // The answer comes from the cache only when the whole range lies in the first piece and that
    // piece is the cached one.
    if (first != pieces.cend() && first - pieces.cbegin() == m_lastPiece && end <= first->offset + first->size) {
        if (start == first->offset && length == first->size)
            return m_lastBytes;
        return m_lastBytes.sliced(start - first->offset, length);
    }
    // The range spans pieces, or its piece was checked on an earlier read and is no longer cached.
    // Every piece it touches has passed its check by now, so the bytes are read from the file
    // without checking them again.
    return m_file.read(start, length);
}

void CheckedResource::readSmallPiecesAhead(qint64 maxSize, int threads)
{
    if (m_damaged)
        return;
    std::vector<qsizetype> small;
    for (qsizetype k = 0; k < m_placed.pieces.size(); ++k) {
        // Only unchecked pieces of at most maxSize are taken.
        if (!m_checked[size_t(k)] && m_placed.pieces[k].size <= maxSize)
            small.push_back(k);
    }
    // The slots are sized before any thread starts, so no thread reallocates the vector, and each
    // thread writes only distinct slots.
    m_ahead.resize(size_t(m_placed.pieces.size()));
    // Each thread takes every n-th piece and writes only the slots of its own pieces.
    auto readEvery = [this, &small](size_t first, size_t step) {
        for (size_t i = first; i < small.size(); i += step) {
            const ResourcePiece &piece = m_placed.pieces[small[i]];
            std::optional<QByteArray> bytes = m_file.read(piece.offset, piece.size);
            // A failing piece leaves its slot empty, so read() reads it again and finds the
            // failure there.
            if (bytes && crc32c(*bytes) == piece.crc)
                m_ahead[size_t(small[i])] = std::move(bytes);
        }
    };
    const size_t step = size_t(std::max(1, threads));
    std::vector<std::thread> helpers;
    // Helpers take shares 1 to n−1, and the calling thread takes share 0. For example, with 3
    // threads and 7 small pieces, the shares are 0,3,6; 1,4; and 2,5.
    for (size_t t = 1; t < step; ++t)
        helpers.emplace_back(readEvery, t, step);
    readEvery(0, step);
    // Joining before returning makes every slot final, and it keeps `small` alive for as long as
    // the helpers use it.
    for (std::thread &helper : helpers)
        helper.join();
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
    // The result refers to `file`, which must outlive it.
    return CheckedResource(file, *entry);
}

} // namespace qv
