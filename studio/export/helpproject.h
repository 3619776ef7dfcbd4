#pragma once
// The HTML Help project of a book, written into the work folder "chmDir" (made and checked by
// workFolder(), platform/core/workfolder.h): the project file "content.hhp", the contents file
// "content.hhc" and one page per chapter. Both text files are in the ANSI code page with CR LF,
// and so are the pages (the compiler copies their titles into the help file as they stand). The
// compiler makes "temp.chm" in the same folder.

#include "book/bookfile.h"

#include <QString>
#include <QStringList>

namespace qv {

namespace text::exports {
inline const QString helpFolderName = QStringLiteral("chmDir");
inline const QString helpProjectFileName = QStringLiteral("content.hhp");
inline const QString helpContentsFileName = QStringLiteral("content.hhc");
inline const QString compiledHelpFileName = QStringLiteral("temp.chm");
inline const QString helpExtension = QStringLiteral("chm");
inline const QString helpDefaultFileName = QStringLiteral("default");
inline const QString helpFilter = QStringLiteral("Файлы CHM (*.chm)|*.chm");
} // namespace text::exports

// The project file, line by line. The title comes from the book settings; a line break in it
// would end the line early, so control characters become blanks.
QStringList helpProjectLines(const BookData &book);
// The contents file: one line.
QString helpContentsLine(const QList<ChapterRecord> &chapters);

// Writes the project file, the contents file and the pages into `folder`; raises FileError at
// the first file that cannot be written.
void writeHelpProject(const QString &folder, const BookData &book);

} // namespace qv
