#pragma once
// Plain text in the system's ANSI code page (Windows-1251; characters it lacks become "?"),
// CR LF between paragraphs. List paragraphs start with their marker, table cells follow each
// other row by row, pictures are left out, and a horizontal line is `lineWidth` hyphens (none
// for 0).

#include "platform/writers/documentwriter.h"

namespace qv {

class TextWriter : public SingleFileWriter {
public:
    explicit TextWriter(int lineWidth) : m_lineWidth(lineWidth) {}
    QByteArray bytes(const QTextDocument &doc) const override;

private:
    int m_lineWidth;
};

} // namespace qv
