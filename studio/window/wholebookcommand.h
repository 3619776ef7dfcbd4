#pragma once
// The whole-book export command: the book is assembled as the format has it (before the dialog,
// whether or not the user goes on to save), the shared save dialog `sd`, shown over `parent`,
// chooses the file, the assembled book is saved there and handed to the desktop to open. A
// failed save raises its error (the handler shows it) and nothing is opened; a cancelled dialog
// writes and opens nothing.

class QWidget;

namespace qv {

class AssembledBook;
class FileDialogState;
class OpenBook;
struct WholeBookExport;

void exportWholeBook(const OpenBook &book, AssembledBook &assembly, FileDialogState &sd, QWidget *parent,
                     const WholeBookExport &format);

} // namespace qv
