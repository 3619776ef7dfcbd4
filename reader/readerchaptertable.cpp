#include "reader/readerchaptertable.h"

namespace qv {

bool ReaderChapterTable::set(int slot, const QByteArray &content)
{
    if (slot < 0 || slot >= kSlots)
        return false;
    m_slots[slot] = content;
    return true;
}

QByteArray ReaderChapterTable::at(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[slot] : QByteArray();
}

} // namespace qv
