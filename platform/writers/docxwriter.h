#pragma once
// DOCX: a minimal WordprocessingML package (content types, relationships, the document, its
// styles, the numbering of its lists and its pictures' files) in a ZIP archive. Text that sets
// no font of its own takes the base font, given as the package's default.

#include "platform/core/pageproperties.h"
#include "platform/writers/documentwriter.h"

#include <QFont>

namespace qv {

class DocxWriter : public SingleFileWriter {
public:
    DocxWriter(const PageProperties &page, const QFont &baseFont) : m_page(page), m_baseFont(baseFont) {}
    QByteArray bytes(const QTextDocument &doc) const override;

private:
    PageProperties m_page;
    QFont m_baseFont;
};

} // namespace qv
