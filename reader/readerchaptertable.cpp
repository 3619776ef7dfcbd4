/*
 * Slots hold only an offset and a size; the content is read through the book only when asked for.
 */
#include "reader/readerchaptertable.h"

#include "reader/embeddedbook.h"

namespace qv {

void ReaderChapterTable::clear(EmbeddedBook *book)
{
    m_slots.fill(Place());
    m_book = book;
}

bool ReaderChapterTable::set(int slot, const ReaderChapter &chapter)
{
    if (slot < 0 || slot >= kSlots)
        return false;
    m_slots[slot] = {chapter.contentOffset, chapter.contentSize};
    return true;
}

QByteArray ReaderChapterTable::at(int slot) const
{
    // A zero size marks an empty slot, so nothing is read; a failed check also gives an empty
    // array.
    if (slot < 0 || slot >= kSlots || !m_book || m_slots[slot].size == 0)
        return QByteArray();
    return m_book->content(m_slots[slot].offset, m_slots[slot].size).value_or(QByteArray());
}

} // namespace qv
