#pragma once
// The four whole-book document exports (PDF, DOCX, RTF, TXT): how each assembles the book and
// saves the assembled book in its format. A failed save raises its error.

#include "studio/wholebook/wholebookassembly.h"

#include <QString>
#include <functional>

namespace qv {

class AssembledBook;
struct BookSettings;

namespace text::wholebook {
inline const QString exportDefaultFileName = QStringLiteral("default");
inline const QString pdfFilter = QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf|");
inline const QString docxFilter = QStringLiteral("Word documents (*.docx)|*.docx");
inline const QString rtfFilter = QStringLiteral("Файлы RTF (*.rtf)|*.rtf");
inline const QString txtFilter = QStringLiteral("Текстовые файлы (*.txt)|*.txt");
} // namespace text::wholebook

struct WholeBookExport {
    QString defaultExt;
    QString filter;
    AssemblyOptions assembly;
    // Saves the assembled book, laid out on its page, as the file.
    std::function<void(const AssembledBook &assembled, const BookSettings &settings, const QString &fileName)> save;
};

const WholeBookExport &pdfExport();
const WholeBookExport &docxExport();
const WholeBookExport &rtfExport();
const WholeBookExport &txtExport();

} // namespace qv
