/*
 * Gives every ByteSource a default skip that reads and drops bytes, and lets MemorySource read and
 * skip by moving its position in the array.
 */
#include "platform/core/bytestream.h"

#include "platform/core/errors.h"

#include <algorithm>
#include <cstring>

namespace qv {

void ByteSource::skip(qint64 size)
{
    // The check comes before any read, so a skip past the end fails with nothing consumed.
    if (size < 0 || size > remaining())
        throw FileError::readBeyondEnd();
    constexpr qint64 kChunk = 64 * 1024;
    // One scratch buffer of at most 64 KiB serves every chunk, and the last chunk reads only what
    // is left.
    QByteArray dropped(std::min(size, kChunk), Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= kChunk)
        read(dropped.data(), std::min(left, kChunk));
}

void MemorySource::skip(qint64 size)
{
    if (size < 0 || size > remaining())
        throw FileError::readBeyondEnd();
    m_pos += size;
}

void MemorySource::read(char *data, qint64 size)
{
    if (size < 0 || size > remaining())
        throw FileError::readBeyondEnd();
    if (size > 0)
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(size));
    m_pos += size;
}

} // namespace qv
