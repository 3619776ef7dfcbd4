#pragma once
// Printing and print preview of the open book and of one of its chapters. Each fills the
// assembled book `assembly` with what is printed, then prints its pages (after the print dialog) or
// previews them first (a preview window of its own, from which the shown pages can be printed).
// The pages come from a PageRenderer over `assembly`; the print dialog and the printer are
// currentPrinter()'s, and a job is titled with the book title (also for a chapter). Dialogs and
// windows are shown over `parent`.

#include <QtGlobal>

class QWidget;

namespace qv {

class OpenBook;
class AssembledBook;

void printBook(const OpenBook &book, AssembledBook &assembly, QWidget *parent);
void previewBook(const OpenBook &book, AssembledBook &assembly, QWidget *parent);

// The chapter in `slot` (the selected chapter's); nothing happens when the slot was never handed
// out, as when no chapter is selected.
void printChapter(const OpenBook &book, qint32 slot, AssembledBook &assembly, QWidget *parent);
void previewChapter(const OpenBook &book, qint32 slot, AssembledBook &assembly, QWidget *parent);

} // namespace qv
