#pragma once
// The reader's chapter table: where each chapter record's content lies in the embedded book, in
// record order, in a fixed number of slots. A chapter's content is read (and checked) from the
// book only when it is asked for. Nothing is ever stored outside the slots, whatever a book holds.

#include "book/bookfile.h"

#include <QByteArray>
#include <QList>

namespace qv {

class EmbeddedBook;

class ReaderChapterTable {
public:
    static constexpr int kSlots = kMaxChapters;

    ReaderChapterTable() : m_slots(kSlots) {}

    // Every slot empty again, over the book the contents are read from (none: nothing is read).
    void clear(EmbeddedBook *book);
    // Places a chapter's content; false (and nothing placed) for a slot outside the table.
    bool set(int slot, const ReaderChapter &chapter);
    // The slot's content; empty for an empty slot, a slot outside the table, or content that
    // failed its check (the book then says it is damaged).
    QByteArray at(int slot) const;

private:
    struct Place {
        qint64 offset = 0;
        qint64 size = 0;
    };
    QList<Place> m_slots;
    EmbeddedBook *m_book = nullptr;
};

} // namespace qv
