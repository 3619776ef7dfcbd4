#pragma once
// A sink onto a file being written from start to end: small writes are collected into blocks,
// large ones go straight to the file.

#include "platform/core/bytestream.h"
#include "platform/core/posixfile.h"

#include <optional>

namespace qv {

class BufferedFileSink : public ByteSink {
public:
    // `synced`: the file is synced at the end, so it is handed to the disk as it grows; a file
    // that is not may never need to reach the disk at all.
    BufferedFileSink(PosixFile &file, bool synced);
    void write(const char *data, qint64 size) override;
    // Writes out what is collected; call it before the file is synced or closed.
    void flush();

private:
    void writeOut(const char *data, qint64 size);

    static constexpr qint64 kBufferSize = 64 * 1024;
    static constexpr qint64 kDirectSize = 16 * 1024;  // copied no more
    PosixFile &m_file;
    QByteArray m_buffer;
    std::optional<WritebackPacer> m_pacer;
};

} // namespace qv
