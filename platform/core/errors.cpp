/*
 * Builds the user-visible file and conversion errors from the shared texts, and sorts errno values
 * into the few file messages.
 */
#include "platform/core/errors.h"

#include <cerrno>

namespace qv {

FileError FileError::accessDenied() { return FileError(text::core::fileAccessDenied); }
FileError FileError::diskFull() { return FileError(text::core::diskFull); }
FileError FileError::readBeyondEnd() { return FileError(text::core::readBeyondEnd); }
FileError FileError::io(int code) { return FileError(text::core::ioErrorFormat.arg(code)); }
FileError FileError::notFound() { return FileError(text::core::fileNotFound); }

FileError FileError::fromErrno(int errnoValue)
{
    // EISDIR counts as access denied and EFBIG as disk full. Any errno not listed, such as EIO,
    // becomes "I/O error" followed by its number.
    switch (errnoValue) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return accessDenied();
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull();
    case ENOENT:
    case ENOTDIR: return notFound();
    default: return io(errnoValue);
    }
}

ConvertError::ConvertError(const QString &value) : Error(text::core::notValidIntegerFormat.arg(value)) {}

} // namespace qv
