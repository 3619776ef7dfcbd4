#pragma once
// Books and compiled program files made for the reader's tests.

#include "book/bookfile.h"
#include "tests/support/contentfixtures.h"
#include "tests/support/owntemppath.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

struct Chapter {
    qint32 level;
    QString title;
    QString text;  // the chapter's content: one paragraph of this text
};

// The book file of a book with the given texts and chapters (ids 0, 1, 2...).
QByteArray bookFile(const QList<Chapter> &chapters, const BookSettings &settings = {});

// Chapters "Глава 0" ... with texts "Текст главы 0" ... at the given levels.
QList<Chapter> numberedChapters(const QList<qint32> &levels);

// A stand-in program file (a few bytes) carrying `book` as its embedded book, cut into pieces
// as the compile commands cut it.
QByteArray compiledProgram(const QByteArray &book);

// Writes bytes to a file in `dir`; returns its path.
QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes);

} // namespace qv::test
