#pragma once
// A QString from a UTF-16 literal, for expected texts in Cyrillic and other scripts:
// u16(u"Книга") says exactly which characters are meant, whatever the source's encoding.

#include <QString>
#include <string_view>

namespace qv::test {

inline QString u16(std::u16string_view s) { return QString::fromUtf16(s.data(), s.size()); }

} // namespace qv::test
