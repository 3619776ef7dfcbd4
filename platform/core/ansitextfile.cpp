#include "platform/core/ansitextfile.h"

#include "platform/core/ansicodepage.h"
#include "platform/core/safefilewriter.h"

namespace qv {

void writeAnsiTextFile(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toAnsi(line) + "\r\n";
    writeFileSafely(path, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

} // namespace qv
