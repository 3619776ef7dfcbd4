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
//   | 28     | 4    | version, 1                                                          |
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
//   | 4    | CRC-32C of the resource's bytes                                            |
//
// A reader trusts nothing of a block until the whole directory has been checked against the
// file: every length and offset inside its bounds, the directory's CRC and every entry's CRC.
// Any failure means "no resources": the block is never read in part.

#include "platform/resources/bytesource.h"

#include <QList>
#include <QString>

namespace qv {

inline constexpr quint32 RT_RCDATA = 10;

inline constexpr qint64 kTrailerSize = 40;
inline constexpr quint32 kResourceBlockVersion = 1;
inline constexpr QByteArrayView kResourceBlockMagic("QVRSRC\r\n", 8);
inline constexpr quint32 kMaxEntries = 1024;
inline constexpr quint16 kMaxNameLength = 256;
inline constexpr quint32 kMaxDirectorySize = kMaxEntries * (24 + 2 * kMaxNameLength);

// One resource: what the writer stores, and what the reader gives once its CRC checked out.
struct Resource {
    quint32 type = RT_RCDATA;
    QString name;
    quint16 language = 0;
    QByteArray data;
};

// What a file carries: its resources, or `hasBlock` false for a file without a block.
struct ResourceDirectory {
    bool hasBlock = false;
    qint64 blockStart = 0;  // the file size when there is no block
    QList<Resource> resources;
};

enum class BlockState { None, Valid, Damaged };

// Reads and checks the block of a program file, its resources' bytes included (each read once,
// and only after every length and offset of the directory checked out). `state` tells whether
// a trailer was found and whether everything it points at checked out; for None and Damaged
// the directory is empty.
ResourceDirectory readResourceDirectory(ByteSource &file, BlockState *state = nullptr);

// The first entry of the given type whose name matches without letter case, language 0
// preferred; nullptr when none.
const Resource *findInDirectory(const ResourceDirectory &dir, quint32 type, const QString &name);

// The block (entries, directory, trailer) for resources placed after a program of
// `blockStart` bytes.
QByteArray encodeResourceBlock(qint64 blockStart, const QList<Resource> &resources);

} // namespace qv
