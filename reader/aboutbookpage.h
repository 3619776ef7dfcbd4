#pragma once
// The page "О книге": for each of the five book texts a label line, the text's line and an
// empty line, 15 paragraphs in all.

#include "book/bookfile.h"

class QTextDocument;

namespace qv {

// Replaces the document's content with the page of the book's five texts. Labels are bold; a
// text's own line breaks stay line breaks inside its one paragraph.
void writeAboutBookPage(QTextDocument &doc, const ReaderBook &texts);

} // namespace qv
