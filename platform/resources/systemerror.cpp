/*
 * Builds the error's text from the errno code and the system's message for it.
 */
#include "platform/resources/systemerror.h"

#include <cstring>

namespace qv {

SystemError::SystemError(int code)
    : Error(text::resources::systemErrorFormat.arg(code).arg(QString::fromLocal8Bit(std::strerror(code))))
    , m_code(code)
{
}

} // namespace qv
