#pragma once
// The chapter pages that the HTML site and the HTML Help project share: one page per chapter,
// named after its chapter id, with the chapter's title as the page title, written by the simple
// HTML writer; pictures go beside the pages under names no file in the folder has yet.

#include "book/bookfile.h"

namespace qv {

// Writes "<folder>/<id>.html" for every chapter; raises Error at the first page or picture that
// cannot be written.
void writeChapterPages(const QString &folder, const QList<ChapterRecord> &chapters);

} // namespace qv
