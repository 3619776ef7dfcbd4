#pragma once
// RTF: the document with its font and colour tables and the page's paper size and margins,
// in the ANSI code page with every other character as Unicode (rtfbody.h says what goes in).

#include "platform/core/pageproperties.h"
#include "platform/writers/documentwriter.h"

#include <QFont>

namespace qv {

class RtfWriter : public SingleFileWriter {
public:
    RtfWriter(const PageProperties &page, const QFont &baseFont) : m_page(page), m_baseFont(baseFont) {}
    QByteArray bytes(const QTextDocument &doc) const override;

private:
    PageProperties m_page;
    QFont m_baseFont;
};

} // namespace qv
