#pragma once
// The book as a small frameset site in a folder: "index.html" (the chapter list on the left, a
// chapter on the right), the list page "menu.html" and one page per chapter. The frameset and
// list pages are filled from fixed templates and written in the ANSI code page with CR LF; the
// style sheets the list page links are not written.

#include "book/bookfile.h"

#include <QString>

namespace qv {

namespace text::exports {
inline const QString htmlFolderCaption = QStringLiteral("Выберите папку для сохранения файлов HTML");
inline const QString htmlFramePageName = QStringLiteral("index.html");
inline const QString htmlMenuPageName = QStringLiteral("menu.html");
} // namespace text::exports

// The frameset page and the list page, each one line.
QString htmlFramePage(const QList<ChapterRecord> &chapters);
QString htmlMenuPage(const QList<ChapterRecord> &chapters);

// Writes the site into `folder` (existing files of the same names are replaced, others are left
// alone); raises FileError at the first file that cannot be written.
void writeHtmlSite(const QString &folder, const QList<ChapterRecord> &chapters);

} // namespace qv
