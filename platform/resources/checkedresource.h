#pragma once
// One resource of a program file, read where it lies and checked piece by piece as it is read
// (the pieces are in resourceblock.h): no byte reaches the caller before the piece holding it
// checked out, and each piece is checked once. So a compiled reader uses the directory and the
// chapters it shows without reading the rest of a large book first.

#include "platform/resources/resourceblock.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace qv {

class CheckedResource {
public:
    // The file must outlive this object.
    CheckedResource(RangeSource &file, PlacedResource placed);

    const PlacedResource &placed() const { return m_placed; }
    qint64 size() const { return m_placed.size; }

    // `length` bytes from `offset` in the resource, once every piece they touch checked out;
    // nullopt for a range outside the resource or a damaged piece. After a damaged piece the
    // whole resource counts as damaged and every read fails. A read that is one whole piece
    // may give the bytes in the file's own memory (valid while the file lives).
    std::optional<QByteArray> read(qint64 offset, qint64 length);
    bool damaged() const { return m_damaged; }

    // Reads and checks every piece of at most `maxSize` bytes not checked yet, on `threads`
    // threads at once, and keeps the bytes of those that check out for read(). A large book has
    // a small piece between each two chapters (the next record's head); read one after the
    // other, their reads add up. A piece that fails its check here is left for read() to find,
    // so the resource counts as damaged only once a read comes to it. The file's reads must be
    // safe to make from several threads at once.
    void readSmallPiecesAhead(qint64 maxSize, int threads);

private:
    RangeSource &m_file;
    PlacedResource m_placed;
    std::vector<bool> m_checked;
    std::vector<std::optional<QByteArray>> m_ahead;  // by piece: bytes read ahead that checked out
    bool m_damaged = false;
    // The piece checked last and its bytes: the small reads of a record's head all fall in it.
    qsizetype m_lastPiece = -1;
    QByteArray m_lastBytes;
};

// The resource of that type and name in the program file, its directory checked and its bytes
// not yet read; nullopt when the file carries none or its block's directory does not check out.
std::optional<CheckedResource> openResource(RangeSource &file, quint32 type, const QString &name);

} // namespace qv
