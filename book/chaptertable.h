#pragma once
// The chapter table: one content stream and one chapter id per chapter slot. A tree node
// carries its slot number; slots are handed out in increasing order and never reused while a
// book is open. `curRazdel` is the slot whose chapter the editor shows.

#include "book/bookfile.h"

#include <QByteArray>
#include <QList>

namespace qv {

struct ChapterTable {
    QList<QByteArray> arrRazdel = QList<QByteArray>(kMaxChapters);
    QList<qint32> arrRazdelId = QList<qint32>(kMaxChapters, 0);
    qint32 lastRazdel = 0;   // highest slot handed out
    qint32 maxRazdelId = 0;  // largest chapter id so far
    qint32 curRazdel = 0;    // the shown slot

    // Every slot empty, every id 0, the counters and the shown slot back to 0.
    void resetTable();
    // Whether `slot` has been handed out (and so lies inside the table).
    bool isHandedOut(qint32 slot) const { return slot >= 0 && slot <= lastRazdel; }
};

} // namespace qv
