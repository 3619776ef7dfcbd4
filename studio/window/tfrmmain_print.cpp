// Printing and print preview of the whole book and of the selected chapter, put together in the
// assembled book `srvTemp` (studio/print/bookprinting.h).

#include "studio/window/tfrmmain.h"

#include "studio/print/bookprinting.h"

namespace qv {

void TfrmMain::rvActionPrint1Execute() { printBook(book, srvTemp, this); }
void TfrmMain::rvActionPrintPreview1Execute() { previewBook(book, srvTemp, this); }

void TfrmMain::rvActionPrintPreviewRazdelExecute()
{
    previewChapter(book, tvContent->selectedSlot(), srvTemp, this);
}

void TfrmMain::rvActionPrintRazdelExecute()
{
    printChapter(book, tvContent->selectedSlot(), srvTemp, this);
}

} // namespace qv
