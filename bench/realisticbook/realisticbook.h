#pragma once
// Books made to measure with: chapters like an author's, from a fixed seed, so every benchmark
// (and the reader's large-book test) works on the same bytes.
//
// A realistic chapter is about 15,000 characters of words in paragraphs of about 600, with
// bold and italic runs, and one 480 × 320 PNG picture of its own (drawn from the chapter's
// number, so no two chapters share picture bytes) after its third paragraph (at the end of a
// shorter chapter). Chapters nest
// 0, 1, 2, 1, 0... deep and are titled "Глава <n>"; the book's title is "Книга для замера".
// 100, 1,000 and 10,000 chapters make about 4, 43 and 433 MB.

#include "book/bookfile.h"

#include <QByteArray>
#include <QSize>

namespace qv::bench {

struct BookShape {
    int chapters = 1000;
    int characters = 15000;        // per chapter
    QSize picture = {480, 320};    // an empty size for chapters without a picture
};

// The chapter's first paragraph, which names it: "Глава <n>." followed by its words.
QString chapterHeading(int index);

// One chapter's content stream.
QByteArray realisticChapter(int index, const BookShape &shape = {});

// A whole book, chapters 0 .. shape.chapters - 1.
BookData realisticBook(const BookShape &shape = {});

// The book file of a realistic book of `chapters` chapters, made once (that takes minutes for
// 10,000) and kept in $TMPDIR/qv-bench-books; its path.
QString keptRealisticBookFile(int chapters);

} // namespace qv::bench
