/*
 * Restores the table's freshly constructed state: kMaxChapters empty slots, every id zero, every
 * counter zero.
 */
#include "book/chaptertable.h"

namespace qv {

void ChapterTable::resetTable()
{
    arrRazdel = QList<QByteArray>(kMaxChapters);
    arrRazdelId = QList<qint32>(kMaxChapters, 0);
    lastRazdel = 0;
    maxRazdelId = 0;
    curRazdel = 0;
}

} // namespace qv
