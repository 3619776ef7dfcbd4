#pragma once
// CRC-32 (the IEEE polynomial of zip and PNG) that the resource block uses to check its directory
// and entries. Incremental: feed chunks by passing the previous result as `crc`.

#include <QByteArrayView>
#include <QtGlobal>

namespace qv {

quint32 crc32(QByteArrayView bytes, quint32 crc = 0);

} // namespace qv
