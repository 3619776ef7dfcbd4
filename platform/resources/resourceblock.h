#pragma once
// Resources carried by a program file: one block appended after the program's own bytes.
//
// Layout (all integers little-endian; names UTF-16LE):
//
//   | part      | bytes                 | meaning                                             |
//   |-----------|-----------------------|-----------------------------------------------------|
//   | program   | blockStart            | the program as built, untouched                     |
//   | entries   | directoryOffset - ... | each resource's bytes, one after the other          |
//   | directory | directorySize         | entryCount directory entries (below)                |
//   | trailer   | 40 (kTrailerSize)     | fixed size, at the very end of the file             |
//
//   Trailer:
//   | offset | size | field                                                               |
//   |--------|------|---------------------------------------------------------------------|
//   | 0      | 8    | blockStart: first byte of the block (end of the program's bytes)    |
//   | 8      | 8    | directoryOffset                                                     |
//   | 16     | 4    | directorySize; directoryOffset + directorySize = file size - 40     |
//   | 20     | 4    | directoryCrc: CRC-32C of the directory's bytes                      |
//   | 24     | 4    | entryCount (at most kMaxEntries)                                    |
//   | 28     | 4    | version, 2                                                          |
//   | 32     | 8    | magic "QVRSRC\r\n"                                                  |
//
//   Directory entry:
//   | size | field                                                                      |
//   |------|----------------------------------------------------------------------------|
//   | 4    | type (10 for RT_RCDATA)                                                    |
//   | 2    | language                                                                   |
//   | 2    | name length L in UTF-16 code units (at most kMaxNameLength)                |
//   | 2×L  | name, compared without letter case                                         |
//   | 8    | offset of the resource's bytes, blockStart <= offset                       |
//   | 8    | size; offset + size <= directoryOffset                                     |
//   | 4    | P: number of pieces, at least 1 (at most kMaxPieces in the whole block)    |
//   | 12×P | pieces, one after the other, together exactly the resource's bytes:       |
//   |      |   8 bytes the piece's size, 4 bytes the CRC-32C of its bytes               |
//
// A resource is checked piece by piece, so that a reader can use a piece of a large resource
// without reading the rest (the book a compiled reader carries is cut so that each chapter's
// content is a piece of its own). A reader trusts nothing of a block until the whole directory
// has been checked against the file: every length and offset inside its bounds and the
// directory's CRC; and no byte of a resource before the CRC of the piece holding it checked out.
// A failure in the directory means "no resources"; a piece that fails its check damages its
// whole resource.

#include "platform/resources/bytesource.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qv {

inline constexpr quint32 RT_RCDATA = 10;

inline constexpr qint64 kTrailerSize = 40;
inline constexpr quint32 kResourceBlockVersion = 2;
inline constexpr QByteArrayView kResourceBlockMagic("QVRSRC\r\n", 8);
inline constexpr quint32 kMaxEntries = 1024;
inline constexpr quint16 kMaxNameLength = 256;
inline constexpr quint32 kMaxPieces = 1 << 16;
inline constexpr quint32 kPieceSize = 12;  // size and CRC of a piece in the directory
inline constexpr quint32 kMaxDirectorySize = kMaxEntries * (28 + 2 * kMaxNameLength) + kMaxPieces * kPieceSize;

// One resource: what the writer stores, and what the reader gives once its CRC checked out.
struct Resource {
    quint32 type = RT_RCDATA;
    QString name;
    quint16 language = 0;
    QByteArray data;
    // Where the writer cuts the data into pieces, as offsets into it; none for one piece. Cuts
    // that are not strictly increasing inside the data are passed over.
    QList<qint64> cuts;
};

// A piece of a resource as the directory places it: offset and size in the file, and its CRC.
struct ResourcePiece {
    qint64 offset = 0;
    qint64 size = 0;
    quint32 crc = 0;
};

// A resource as the directory describes it, none of its bytes read yet.
struct PlacedResource {
    quint32 type = RT_RCDATA;
    QString name;
    quint16 language = 0;
    qint64 offset = 0;
    qint64 size = 0;
    QList<ResourcePiece> pieces;  // in file order, together exactly [offset, offset + size)
};

// What a file carries: its resources, or `hasBlock` false for a file without a block.
struct ResourceDirectory {
    bool hasBlock = false;
    qint64 blockStart = 0;  // the file size when there is no block
    QList<Resource> resources;
};

enum class BlockState { None, Valid, Damaged };

// The checked directory of a program file's block, none of the resources' bytes read; nullopt
// for a file without a block or with a damaged directory, as `state` tells.
std::optional<QList<PlacedResource>> readBlockDirectory(RangeSource &file, qint64 *blockStart,
                                                        BlockState *state = nullptr);

// Reads and checks the block of a program file, its resources' bytes included (each read once,
// and only after every length and offset of the directory checked out). `state` tells whether
// a trailer was found and whether everything it points at checked out; for None and Damaged
// the directory is empty.
ResourceDirectory readResourceDirectory(RangeSource &file, BlockState *state = nullptr);

// The first entry of the given type whose name matches without letter case, language 0
// preferred; nullptr when none.
const Resource *findInDirectory(const ResourceDirectory &dir, quint32 type, const QString &name);
const PlacedResource *findInDirectory(const QList<PlacedResource> &dir, quint32 type, const QString &name);

// A resource as the writer stores it, its bytes apart.
struct ResourceHead {
    quint32 type = RT_RCDATA;
    QString name;
    quint16 language = 0;
    qint64 size = 0;
    QList<qint64> cuts;  // as in Resource
};

// Writes a block for resources placed after a program of `blockStart` bytes, one resource after
// the other as their bytes come, each piece's CRC taken on the way; the directory and trailer
// follow at finish(). So a resource read from a file goes into the block a part at a time,
// never whole in memory.
class ResourceBlockWriter {
public:
    using Write = std::function<void(QByteArrayView)>;
    // Some of the bytes from `offset` in the resource, at most `length` and at least one; valid
    // until the next call.
    using Read = std::function<QByteArrayView(qint64 offset, qint64 length)>;

    // `resourceCount`: how many resources will be added.
    ResourceBlockWriter(qint64 blockStart, qsizetype resourceCount, Write write);
    void add(const ResourceHead &head, const Read &read);
    void add(const Resource &resource);
    void finish();

private:
    qint64 m_blockStart;
    qint64 m_offset;
    qsizetype m_extraCuts;
    Write m_write;
    QByteArray m_directory;
    quint32 m_count = 0;
};

// The block (entries, directory, trailer) for resources placed after a program of
// `blockStart` bytes.
QByteArray encodeResourceBlock(qint64 blockStart, const QList<Resource> &resources);

} // namespace qv
