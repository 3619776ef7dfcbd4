/*
 * Reads a whole file, or returns a marker when it cannot be opened.
 */
#include "filebytes.h"

#include <QFile>

namespace qv::test {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace qv::test
