#pragma once
// One small interface for every document format a document is saved in (DOCX, RTF, text, HTML,
// the content stream). A writer never changes the document; it writes the file safely: the
// target is replaced only when every byte was written, and on failure the previous file stays.

#include "platform/core/pageproperties.h"

#include <QByteArray>
#include <QFont>
#include <QString>

class QTextDocument;

namespace qv {

class DocumentWriter {
public:
    virtual ~DocumentWriter() = default;
    // Saves the document as `fileName`; throws Error (the message the user sees) on failure.
    virtual void save(const QTextDocument &doc, const QString &fileName) const = 0;
};

// A format that is one file of bytes.
class SingleFileWriter : public DocumentWriter {
public:
    void save(const QTextDocument &doc, const QString &fileName) const final;
    // The whole file.
    virtual QByteArray bytes(const QTextDocument &doc) const = 0;
};

// A one-file format laid out on pages: it takes the page's size and margins, and the font of
// text that sets none of its own.
class PagedWriter : public SingleFileWriter {
public:
    PagedWriter(const PageProperties &page, const QFont &baseFont) : m_page(page), m_baseFont(baseFont) {}

protected:
    PageProperties m_page;
    QFont m_baseFont;
};

// Writes the bytes to `fileName` through a temporary file renamed over it.
void saveBytes(const QString &fileName, const QByteArray &bytes);

} // namespace qv
