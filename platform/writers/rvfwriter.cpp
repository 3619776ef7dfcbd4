/*
 * Gives the document's content stream, as it stands, as the file's bytes.
 */
#include "platform/writers/rvfwriter.h"

#include "platform/content/contentstream.h"

namespace qv {

QByteArray RvfWriter::bytes(const QTextDocument &doc) const
{
    return SaveRVFToStream(doc);
}

} // namespace qv
