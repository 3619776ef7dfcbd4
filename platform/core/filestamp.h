#pragma once
// What tells one state of a file from another without reading it: which file it is (device and
// inode, so a file renamed over it counts as another), its size and its modification time.

#include <QString>
#include <QtGlobal>

#include <optional>

struct stat;

namespace qv {

struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

FileStamp fileStampOf(const struct stat &st);
// The file at `path`, links followed; nothing when there is none or it cannot be looked at.
std::optional<FileStamp> fileStamp(const QString &path);

} // namespace qv
