#pragma once
// DOCX: a minimal WordprocessingML package (content types, relationships, the document, its
// styles, the numbering of its lists and its pictures' files) in a ZIP archive. Text that sets
// no font of its own takes the base font, given as the package's default.

#include "platform/writers/documentwriter.h"

namespace qv {

class DocxWriter : public PagedWriter {
public:
    using PagedWriter::PagedWriter;
    QByteArray bytes(const QTextDocument &doc) const override;
};

} // namespace qv
