#pragma once
// The background colour of a chapter is the background of its document's root frame: the text
// layout paints it behind the whole document, toHtml() writes it as the body's bgcolor, and the
// content stream carries it with the root frame's format.

#include <QColor>

class QTextDocument;

namespace qv {

// The document's background colour; an invalid colour when it has none.
QColor documentBackground(const QTextDocument &doc);

// Sets the background colour; an invalid colour removes it.
void setDocumentBackground(QTextDocument &doc, const QColor &color);

} // namespace qv
