#pragma once
// The four whole-book document exports (PDF, DOCX, RTF, TXT): each assembles the book into the
// hidden page editor, asks for the target with the shared save dialog and saves the assembled
// book in its format, then hands the file to the desktop to open. A failed save raises its error
// (the handler shows it) and nothing is opened; a cancelled dialog writes and opens nothing.

#include "studio/print/wholebookassembly.h"

#include <QString>
#include <functional>

class QWidget;

namespace qv {

class FileDialogState;
class PageEditor;
struct BookSettings;

namespace text {
inline const QString exportDefaultFileName = QStringLiteral("default");
inline const QString pdfFilter = QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf|");
inline const QString docxFilter = QStringLiteral("Word documents (*.docx)|*.docx");
inline const QString rtfFilter = QStringLiteral("Файлы RTF (*.rtf)|*.rtf");
inline const QString txtFilter = QStringLiteral("Текстовые файлы (*.txt)|*.txt");
} // namespace text

struct WholeBookExport {
    QString defaultExt;
    QString filter;
    AssemblyOptions assembly;
    // Saves what the editor holds, laid out on its page, as the file.
    std::function<void(const PageEditor &assembled, const BookSettings &settings, const QString &fileName)> save;
};

const WholeBookExport &pdfExport();
const WholeBookExport &docxExport();
const WholeBookExport &rtfExport();
const WholeBookExport &txtExport();

// The export command: the book is assembled in `assembly` (a hidden page editor) and saved where
// the shared save dialog `sd`, shown over `parent`, says.
void exportWholeBook(const OpenBook &book, PageEditor &assembly, FileDialogState &sd, QWidget *parent,
                     const WholeBookExport &format);

} // namespace qv
