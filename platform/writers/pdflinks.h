#pragma once
// Links in a PDF file painted with QPdfWriter. It writes the address of every link as a web
// address, taking it byte for byte as Latin-1 without escaping anything, and knows no places
// inside the file. So a link is painted with the address given here: a web address as plain
// ASCII, or a stand-in for a jump, which savePdf() turns into a jump to its place in the file.

#include "platform/core/sheetplace.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace qv {

// The web address percent-encoded: characters outside ASCII as their UTF-8 bytes, and anything
// that may not stand in a PDF string or an address as it is (blanks, brackets, backslashes).
// Escapes already in the address stay as they are.
QString pdfWebAddress(const QString &href);

// The stand-in for a jump to the `jump`-th place given to resolvePdfJumps().
QString pdfJumpAddress(int jump);

// Turns the links painted with pdfJumpAddress() into jumps to their places; a link to a place
// on no sheet of the file stays as it was painted. The file keeps its length, so its
// cross-reference table stays right.
void resolvePdfJumps(QByteArray &pdf, const QList<SheetPlace> &places);

} // namespace qv
