/*
 * Checks a requested range against the source's size, then serves it from the in-memory array or
 * from the file. Large file reads come straight from the mapping; small ones are copied with
 * pread.
 */
#include "platform/resources/bytesource.h"

#include <cerrno>
#include <unistd.h>

namespace qv {

namespace {

bool inside(qint64 offset, qint64 length, qint64 size)
{
    // Written as length ≤ size − offset so that offset + length cannot overflow. A zero-length
    // read at offset == size passes.
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

} // namespace

std::optional<QByteArray> MemoryByteSource::read(qint64 offset, qint64 length)
{
    if (!inside(offset, length, size()))
        return std::nullopt;
    return m_bytes.mid(offset, length);
}

FileByteSource::FileByteSource(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    m_size = m_file.size();
    // An empty file is not mapped. If mapping fails, m_mapped stays null and every read goes
    // through pread.
    if (m_size > 0)
        m_mapped = m_file.map(0, m_size);
}

std::optional<QByteArray> FileByteSource::read(qint64 offset, qint64 length)
{
    if (!inside(offset, length, m_size))
        return std::nullopt;
    if (m_mapped && length >= kSmallRead)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(m_mapped + offset), length);
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        // pread takes its own offset and leaves the file position alone, so reads from several
        // threads at once do not disturb each other. The loop finishes short reads and retries
        // EINTR.
        const ssize_t n = ::pread(m_file.handle(), bytes.data() + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;  // a read error, or the file shrank
        done += n;
    }
    return bytes;
}

} // namespace qv
