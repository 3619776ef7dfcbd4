#pragma once
// Text fit for an XML file: characters XML 1.0 does not allow (control characters, unpaired
// surrogates, U+FFFE, U+FFFF) are left out.

#include <QString>

namespace qv::writers {

QString xmlText(const QString &text);

} // namespace qv::writers
