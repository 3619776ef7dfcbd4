#include "reader/embeddedbook.h"

#include "platform/resources/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

EmbeddedBook::EmbeddedBook(const QString &programPath)
    : m_program(programPath), m_bytes(findResource(m_program, kEmbeddedBookType, kEmbeddedBookName))
{
}

QString extractedBookFilePath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("QVMS/1.txt"));
}

void saveExtractedBookFile(const QByteArray &book)
{
    const QString path = extractedBookFilePath();
    if (!QFileInfo(path).dir().exists())
        return;
    // A new file rather than the old one cut to nothing: file systems that guard replaced
    // contents (ext4) flush a truncated file on close, which would hold up the start by
    // milliseconds per megabyte.
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(book);
}

} // namespace qv
