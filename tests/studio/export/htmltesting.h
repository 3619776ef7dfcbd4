#pragma once
// Books with pictures for the HTML tests, and what the tests read back from a folder.

#include "book/bookfile.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <ostream>

// Failure reports show texts as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace qv::test {

// A PNG file of one pixel of the colour.
QByteArray pngFile(QRgb colour);
// A chapter's content stream: a paragraph of text, then the picture when one is given.
QByteArray chapterWithPicture(const QString &text, const QByteArray &png);
// Chapters of the given levels, ids and titles, each with the text "Текст <id>".
QList<ChapterRecord> chaptersOf(const QList<qint32> &levels, const QList<qint32> &ids, const QStringList &titles);

QByteArray fileBytes(const QString &path);
// The names of the files in the folder, sorted.
QStringList filesIn(const QString &folder);
// An HTML page's text, decoded by the charset it declares (UTF-8 or Windows-1251).
QString pageString(const QByteArray &html);
// The plain text (without the blanks a browser does not show at its ends) and the title of an
// HTML page.
QString pageText(const QByteArray &html);
QString pageTitle(const QByteArray &html);

} // namespace qv::test
