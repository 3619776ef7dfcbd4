#pragma once
// The reader's chapter table: one content stream per chapter record, in record order, in a
// fixed number of slots. Nothing is ever stored outside the slots, whatever a book holds.

#include "book/bookfile.h"

#include <QByteArray>
#include <QList>

namespace qv {

class ReaderChapterTable {
public:
    static constexpr int kSlots = kMaxChapters;

    ReaderChapterTable() : m_slots(kSlots) {}

    // Every slot empty again.
    void clear() { m_slots.fill(QByteArray()); }
    // Stores a chapter's content; false (and nothing stored) for a slot outside the table.
    bool set(int slot, const QByteArray &content);
    // The slot's content; empty for a slot outside the table.
    QByteArray at(int slot) const;

private:
    QList<QByteArray> m_slots;
};

} // namespace qv
