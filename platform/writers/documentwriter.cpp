/*
 * Single-file writers build the whole file in memory with bytes(), then pass it to writeFileSafely
 * in one write.
 */
#include "platform/writers/documentwriter.h"

#include "platform/core/safefilewriter.h"

namespace qv {

void SingleFileWriter::save(const QTextDocument &doc, const QString &fileName) const
{
    saveBytes(fileName, bytes(doc));
}

void saveBytes(const QString &fileName, const QByteArray &bytes)
{
    writeFileSafely(fileName, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

} // namespace qv
