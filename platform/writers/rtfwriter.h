#pragma once
// RTF: the document with its font and colour tables and the page's paper size and margins,
// in the ANSI code page with every other character as Unicode (rtfbody.h says what goes in).

#include "platform/writers/documentwriter.h"

namespace qv {

class RtfWriter : public PagedWriter {
public:
    using PagedWriter::PagedWriter;
    QByteArray bytes(const QTextDocument &doc) const override;
};

} // namespace qv
