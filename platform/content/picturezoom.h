#pragma once
// Pictures grow and shrink with the text when a page is zoomed: the reader's page and the
// studio's page editor both scale every picture of a document (formula pictures included, they
// are pictures too) by the same factor as its fonts.

#include <QSizeF>

class QTextDocument;
class QTextImageFormat;

namespace qv {

// The size the picture shows at: the width and height its format sets, the other one in
// proportion when it sets only one, otherwise the picture's own size (read from its header,
// without decoding it). An empty size for a picture that cannot be read.
QSizeF shownPictureSize(const QTextDocument &doc, const QTextImageFormat &format);

// Multiplies the shown size of every picture in the document by `factor`. The document's
// changes are ordinary edits: a caller that must not record them silences them itself.
void scalePictures(QTextDocument &doc, double factor);

} // namespace qv
