#include "platform/core/errors.h"

#include <cerrno>

namespace qv {

FileError FileError::accessDenied() { return FileError(text::fileAccessDenied); }
FileError FileError::diskFull() { return FileError(text::diskFull); }
FileError FileError::readBeyondEnd() { return FileError(text::readBeyondEnd); }
FileError FileError::io(int code) { return FileError(text::ioErrorFormat.arg(code)); }
FileError FileError::notFound() { return FileError(text::fileNotFound); }

FileError FileError::fromErrno(int errnoValue)
{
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

ConvertError::ConvertError(const QString &value) : Error(text::notValidIntegerFormat.arg(value)) {}

} // namespace qv
