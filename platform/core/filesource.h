#pragma once
// A file read as a source of bytes. It is opened for reading and writing, as the run-time
// library's untyped files are by default, so a read-only file fails with "File access denied".
// A file without any write permission bit counts as read-only whoever runs the program.

#include "platform/core/bytestream.h"
#include "platform/core/filestamp.h"
#include "platform/core/posixfile.h"

#include <QString>

namespace qv {

class FileSource : public ByteSource {
public:
    explicit FileSource(const QString &path);   // throws FileError

    qint64 position() const override { return m_pos; }
    qint64 remaining() const override { return m_size - m_pos; }
    void read(char *data, qint64 size) override;
    // The file as it was when opened.
    const FileStamp &stamp() const { return m_stamp; }

private:
    static constexpr qint64 kBufferSize = 64 * 1024;

    PosixFile m_file;
    FileStamp m_stamp;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    QByteArray m_buffer;
    qint64 m_bufferPos = 0;   // next unread byte in m_buffer
};

} // namespace qv
