/*
 * Writes text files as ANSI lines, each ended by CR LF, and blanks out control characters so that
 * a value stays within its one line.
 */
#include "platform/core/ansitextfile.h"

#include "platform/core/ansicodepage.h"
#include "platform/core/safefilewriter.h"

namespace qv {

void writeAnsiTextFile(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    // The last line gets CR LF too, and an empty list gives a file of no bytes.
    for (const QString &line : lines)
        bytes += toAnsi(line) + "\r\n";
    writeFileSafely(path, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

QString controlsAsBlanks(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace qv
