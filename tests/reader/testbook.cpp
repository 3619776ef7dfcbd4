/*
 * Builds the book files and program files that the reader tests open, and writes them to disk. It
 * also registers the test application when the test binary starts.
 */
#include "testbook.h"
#include "../support/testapplication.h"

#include "platform/resources/resourceblock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace qv::test {

// Chapter ids come from the chapters' positions in the list, and each text becomes that chapter's
// content.
QByteArray bookFile(const QList<Chapter> &chapters, const BookSettings &settings)
{
    BookData book;
    book.settings = settings;
    qint32 id = 0;
    for (const Chapter &c : chapters)
        book.chapters.append({c.level, id++, c.title, chapterContent(c.text)});
    return encodeBook(book);
}

QList<Chapter> numberedChapters(const QList<qint32> &levels)
{
    QList<Chapter> chapters;
    for (int k = 0; k < levels.size(); ++k)
        chapters.append({levels[k], QStringLiteral("Глава %1").arg(k), QStringLiteral("Текст главы %1").arg(k)});
    return chapters;
}

QByteArray compiledProgram(const QByteArray &book)
{
    const QByteArray program("\x7f" "ELF stand-in reader program");
    // The resource block is appended after the program bytes, with the program's length passed to
    // the encoder.
    return program + encodeResourceBlock(program.size(), {{RT_RCDATA, "qvm_info", 0, book, chapterContentCuts(book)}});
}

QString writeFile(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    // A failed open or a short write stops the whole run, because no test can go on without the
    // file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace qv::test

namespace {

// The registration runs during static initialization, so it happens before any test starts.
[[maybe_unused]] const bool kApplication = qv::test::registerTestApplication();

} // namespace
