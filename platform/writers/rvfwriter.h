#pragma once
// The document's own format: its content stream, as the chapter table and the book file keep
// chapters, so the file loads back into the editor unchanged.

#include "platform/writers/documentwriter.h"

namespace qv {

class RvfWriter : public SingleFileWriter {
public:
    QByteArray bytes(const QTextDocument &doc) const override;
};

} // namespace qv
