#pragma once
// CRC-32C (the Castagnoli polynomial of iSCSI and ext4) that the resource block uses to check
// its directory and entries. The reader checks a whole embedded book at every start, so the
// processor's CRC instruction is used where there is one; the table version gives the same
// values elsewhere. Incremental: feed chunks by passing the previous result as `crc`.

#include <QByteArrayView>
#include <QtGlobal>

namespace qv {

quint32 crc32c(QByteArrayView bytes, quint32 crc = 0);

// The table version alone, for processors without the instruction (and tests comparing both).
quint32 crc32cPortable(QByteArrayView bytes, quint32 crc = 0);

} // namespace qv
