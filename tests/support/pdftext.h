#pragma once
// The text of a PDF file as poppler's pdftotext reads it, pages separated by form feeds.

#include <QString>
#include <QStringList>

namespace qv::test {

// Whether pdftotext can be run; tests that read PDF files skip without it.
bool canReadPdfText();

// The file's text; `options` go to pdftotext before the file name (e.g. "-layout", "-bbox").
QString pdfText(const QString &file, const QStringList &options = {});

// The text of each page of the file, in order.
QStringList pdfPages(const QString &file, const QStringList &options = {});

} // namespace qv::test
