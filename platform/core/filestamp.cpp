/*
 * Turns stat results into FileStamps, so that two states of a file can be compared.
 */
#include "platform/core/filestamp.h"

#include "platform/core/posixfile.h"

#include <sys/stat.h>

namespace qv {

FileStamp fileStampOf(const struct stat &st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec)};
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat st {};
    // Any failure, a missing file or another, gives nothing, and the errno is dropped.
    if (::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    return fileStampOf(st);
}

} // namespace qv
