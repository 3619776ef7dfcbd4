/*
 * Holds the assembled book's document, page properties and base font. setUp resets the font,
 * passes the page properties with the settings to changeProperties, then forces a title page.
 */
#include "studio/wholebook/assembledbook.h"

#include "book/pageproperties.h"
#include "studio/normaltext.h"

#include <QTextDocument>

namespace qv {

AssembledBook::AssembledBook() : m_document(std::make_unique<QTextDocument>()), m_baseFont(normalTextFont()) {}

AssembledBook::~AssembledBook() = default;

void AssembledBook::replaceContent(std::unique_ptr<QTextDocument> next)
{
    m_document = std::move(next);
}

void AssembledBook::setUp(const BookSettings &settings)
{
    m_baseFont = normalTextFont();
    changeProperties(settings, m_page);
    m_page.titlePage = true;
}

} // namespace qv
