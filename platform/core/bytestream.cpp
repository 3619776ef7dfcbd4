#include "platform/core/bytestream.h"

#include "platform/core/errors.h"

#include <cstring>

namespace qv {

void MemorySource::read(char *data, qint64 size)
{
    if (size < 0 || size > remaining())
        throw FileError::readBeyondEnd();
    if (size > 0)
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(size));
    m_pos += size;
}

} // namespace qv
