#pragma once
// The whole book put together in one document, as printing, preview and the whole-book exports
// lay it out: the document with the page settings its pages take and the font of text without a
// font of its own. Nothing here shows it; it needs no window.

#include "platform/core/pageproperties.h"

#include <QFont>
#include <memory>

class QTextDocument;

namespace qv {

struct BookSettings;

class AssembledBook {
public:
    AssembledBook();  // an empty document
    ~AssembledBook();
    AssembledBook(const AssembledBook &) = delete;
    AssembledBook &operator=(const AssembledBook &) = delete;

    const QTextDocument *document() const { return m_document.get(); }
    // Takes the place of the document held until now.
    void replaceContent(std::unique_ptr<QTextDocument> next);

    const PageProperties &pageProperties() const { return m_page; }
    void setPageProperties(const PageProperties &page) { m_page = page; }

    const QFont &baseFont() const { return m_baseFont; }
    void setBaseFont(const QFont &font) { m_baseFont = font; }

    // The book's page settings, a first page without a number (the title page), and the normal
    // text font, as every whole-book output finds them.
    void setUp(const BookSettings &settings);

private:
    std::unique_ptr<QTextDocument> m_document;
    PageProperties m_page;
    QFont m_baseFont;
};

} // namespace qv
