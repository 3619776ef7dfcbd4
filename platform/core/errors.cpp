#include "platform/core/errors.h"

namespace qv {

FileError FileError::accessDenied() { return FileError(text::fileAccessDenied); }
FileError FileError::diskFull() { return FileError(text::diskFull); }
FileError FileError::readBeyondEnd() { return FileError(text::readBeyondEnd); }
FileError FileError::io(int code) { return FileError(text::ioErrorFormat.arg(code)); }

ConvertError::ConvertError(const QString &value) : Error(text::notValidIntegerFormat.arg(value)) {}

} // namespace qv
