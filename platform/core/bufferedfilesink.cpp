/*
 * Collects small writes in a 64 KiB buffer and writes large ones straight to the file. When the
 * file is synced, each block written out is reported to the pacer.
 */
#include "platform/core/bufferedfilesink.h"

namespace qv {

BufferedFileSink::BufferedFileSink(PosixFile &file, bool synced) : m_file(file)
{
    m_buffer.reserve(kBufferSize);
    if (synced)
        m_pacer.emplace();
}

void BufferedFileSink::write(const char *data, qint64 size)
{
    if (size >= kDirectSize) {
        // What is already collected goes out first, so the bytes reach the file in the order they
        // were written.
        flush();
        writeOut(data, size);
        return;
    }
    // E.g. 60 KiB collected plus an 8 KiB write would pass 64 KiB, so the 60 KiB go out before the
    // 8 KiB are collected.
    if (m_buffer.size() + size > kBufferSize)
        flush();
    m_buffer.append(data, size);
}

void BufferedFileSink::flush()
{
    writeOut(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
}

void BufferedFileSink::writeOut(const char *data, qint64 size)
{
    if (size == 0)
        return;
    m_file.writeAll(data, size);
    if (m_pacer)
        m_pacer->wrote(m_file.fd(), size);
}

} // namespace qv
