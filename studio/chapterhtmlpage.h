#pragma once
// One chapter as an HTML page (UTF-8, its charset declared in the page), for the HTML site and
// the HTML Help project. Pictures are written beside the page as "<prefix><n>.<ext>" with their
// stored bytes as they are; give each page its own prefix so pages in one folder never share a
// picture file name.

#include <QString>

class QTextDocument;

namespace qv {

// Writes the page and its pictures (each written safely); raises FileError.
void writeChapterHtmlPage(const QString &file, const QTextDocument &doc, const QString &title,
                          const QString &picturePrefix);

} // namespace qv
