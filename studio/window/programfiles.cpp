/*
 * Searches the program's folder, then one and two folders above it, for a named file, returning
 * the first regular file's absolute path, or empty.
 */
#include "studio/window/programfiles.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QString FindProgramFile(const QString &programDir, const QString &name)
{
    const QDir dir(programDir);
    for (const QString &prefix : {QString(), QStringLiteral("../"), QStringLiteral("../../")}) {
        const QFileInfo file(dir.filePath(prefix + name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace qv
