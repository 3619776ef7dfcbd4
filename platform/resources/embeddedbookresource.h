#pragma once
// The resource under which a compiled reader carries its book: written by the studio's compile
// commands, read by the reader at start-up.

#include "platform/resources/resourceblock.h"

#include <QString>

namespace qv {

inline constexpr quint32 kEmbeddedBookType = RT_RCDATA;
inline const QString kEmbeddedBookName = QStringLiteral("qvm_info");
inline constexpr quint16 kEmbeddedBookLanguage = 0;

} // namespace qv
