#pragma once
// The chapter pages that the HTML site and the HTML Help project share: one page per chapter,
// named after its chapter id, with the chapter's title as the page title, written by the simple
// HTML writer. A chapter's pictures go beside its page as "img<id>_1.png", "img<id>_2.jpg"...:
// the same names on every export of the book, so that exporting again into the same folder
// replaces the pictures the chapter's page showed before (htmlwriter.h). A link to a bookmark
// of another chapter names that chapter's page ("1.html#glava2").

#include "book/bookfile.h"
#include "platform/writers/htmlwriter.h"

namespace qv {

// Writes "<folder>/<id>.html" for every chapter; raises Error at the first page or picture that
// cannot be written.
void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters,
                       HtmlWriter::Encoding encoding = HtmlWriter::Encoding::Utf8);

} // namespace qv
