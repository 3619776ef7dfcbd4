#pragma once
// The operating system's error, worded as the run-time library shows it:
// "System Error.  Code: <errno>." then a line break and the system's text for the code.

#include "platform/core/errors.h"

namespace qv {

namespace text::resources {
inline const QString systemErrorFormat = QStringLiteral("System Error.  Code: %1.\n%2");
} // namespace text::resources

class SystemError : public Error {
public:
    explicit SystemError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace qv
