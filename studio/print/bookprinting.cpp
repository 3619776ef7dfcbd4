#include "studio/print/bookprinting.h"

#include "book/openbook.h"
#include "studio/wholebook/assembledbook.h"
#include "studio/wholebook/pagerenderer.h"
#include "studio/print/printer.h"
#include "studio/print/tfrmpreview.h"
#include "studio/wholebook/wholebookassembly.h"

#include <optional>

namespace qv {

namespace {

// The print dialog, then every page as one job. The pages of `assembly` are laid out once the
// dialog is confirmed, unless a preview did already.
void printStep(const OpenBook &book, const AssembledBook &assembly, QWidget *parent, const PageRenderer *laidOut = nullptr)
{
    Printer &printer = currentPrinter();
    if (!printer.execDialog(parent))
        return;
    std::optional<PageRenderer> pages;
    if (!laidOut)
        laidOut = &pages.emplace(assembly);
    if (laidOut->pageCount() > 0)
        laidOut->render(printer.startJob(book.settings.infTitle, 1, false));
}

// A preview window of its own for each preview; printing from it prints the pages it showed.
void previewStep(const OpenBook &book, const AssembledBook &assembly, QWidget *parent)
{
    const PageRenderer pages(assembly);
    TfrmPreview preview(parent);
    preview.setPages(&pages);
    preview.count = pages.pageCount();
    preview.exec();
    if (preview.print)
        printStep(book, assembly, parent, &pages);
}

// Fills `assembly` with the slot as it is. False when the slot was never handed out.
bool fillWithChapter(const OpenBook &book, qint32 slot, AssembledBook &assembly)
{
    if (!book.isHandedOut(slot))
        return false;
    ChapterRecord chapter;
    chapter.content = book.content(slot);
    assembleBook(assembly, {chapter}, NoPageBreaks, kPrintAssembly);
    return true;
}

} // namespace

void printBook(const OpenBook &book, AssembledBook &assembly, QWidget *parent)
{
    assembleBook(assembly, book, kPrintAssembly);
    printStep(book, assembly, parent);
}

void previewBook(const OpenBook &book, AssembledBook &assembly, QWidget *parent)
{
    assembleBook(assembly, book, kPrintAssembly);
    previewStep(book, assembly, parent);
}

void printChapter(const OpenBook &book, qint32 slot, AssembledBook &assembly, QWidget *parent)
{
    if (fillWithChapter(book, slot, assembly))
        printStep(book, assembly, parent);
}

void previewChapter(const OpenBook &book, qint32 slot, AssembledBook &assembly, QWidget *parent)
{
    if (fillWithChapter(book, slot, assembly))
        previewStep(book, assembly, parent);
}

} // namespace qv
