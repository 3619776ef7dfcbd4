#pragma once
// A file that is read only when it is an ordinary file on a disk: never a device, FIFO, socket or
// folder, nor a file of /proc or /sys, whose size says nothing of what reading gives (/dev/zero
// never ends, a FIFO waits for a writer). Opening never waits, and nothing beyond the size the
// file had when opened is read.

#include "platform/core/posixfile.h"

#include <QByteArray>
#include <QString>

namespace qv {

class RegularFile {
public:
    // Throws FileError in the system's words when the file cannot be opened, or with
    // text::core::notRegularFile when it is not an ordinary file on a disk.
    explicit RegularFile(const QString &path);

    qint64 size() const { return m_size; }
    // The first `count` bytes at most, to tell what kind of file it is.
    QByteArray head(qint64 count);
    // The file's bytes, at most size() of them (fewer when it shrank meanwhile). Both reads
    // throw FileError in the system's words.
    QByteArray readAll();

private:
    QByteArray readAt(qint64 offset, qint64 count);

    PosixFile m_file;
    qint64 m_size = 0;
};

} // namespace qv
