// Printing and print preview of the whole book and of one chapter. Each command fills the hidden
// page editor `srvTemp`, then prints its pages (the print step) or previews them first (the
// preview step). The pages come from a PageRenderer over `srvTemp`, which stands where the print
// component bound to it stood; the print dialog and the printer are currentPrinter()'s.

#include "studio/tfrmmain.h"

#include "platform/ui/treeview.h"
#include "studio/bookassembly.h"
#include "studio/pagerenderer.h"
#include "studio/printer.h"
#include "studio/tfrmpreview.h"
#include "studio/wholebookassembly.h"

#include <optional>

namespace qv {

namespace {

// The print dialog, then every page as one job titled with the book title (also for a chapter).
// The pages of `srvTemp` are laid out once the dialog is confirmed, unless a preview did already.
void printStep(TfrmMain &frm, const PageRenderer *laidOut = nullptr)
{
    Printer &printer = currentPrinter();
    if (!printer.execDialog(&frm))
        return;
    std::optional<PageRenderer> pages;
    if (!laidOut)
        laidOut = &pages.emplace(*frm.srvTemp);
    if (laidOut->pageCount() > 0)
        laidOut->render(printer.startJob(frm.settings.infTitle, 1, false));
}

// A preview window of its own for each preview; printing from it prints the pages it showed.
void previewStep(TfrmMain &frm)
{
    const PageRenderer pages(*frm.srvTemp);
    TfrmPreview preview(&frm);
    preview.setPages(&pages);
    preview.count = pages.pageCount();
    preview.exec();
    if (preview.print)
        printStep(frm, &pages);
}

// Fills `srvTemp` with the selected chapter's slot as it is. False when no chapter is selected (the tree
// is empty): the chapter commands then do nothing.
bool fillWithSelectedChapter(TfrmMain &frm)
{
    const qint32 slot = slotOf(frm.tvContent->currentItem());
    if (!frm.isHandedOut(slot))
        return false;
    ChapterRecord chapter;
    chapter.content = frm.arrRazdel[slot];
    assembleBook(*frm.srvTemp, {chapter}, NoPageBreaks, kPrintAssembly);
    return true;
}

} // namespace

void TfrmMain::rvActionPrint1Execute()
{
    assembleBook(*this, kPrintAssembly);
    printStep(*this);
}

void TfrmMain::rvActionPrintPreview1Execute()
{
    assembleBook(*this, kPrintAssembly);
    previewStep(*this);
}

void TfrmMain::rvActionPrintPreviewRazdelExecute()
{
    if (fillWithSelectedChapter(*this))
        previewStep(*this);
}

void TfrmMain::rvActionPrintRazdelExecute()
{
    if (fillWithSelectedChapter(*this))
        printStep(*this);
}

} // namespace qv
