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
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(book);
}

} // namespace qv
