// Printing and print preview of the whole book and of the selected chapter, put together in the
// assembled book `srvTemp` (studio/print/bookprinting.h).

#include "studio/window/tfrmmain.h"

#include "platform/ui/treeview.h"
#include "studio/chapters/chapteroutline.h"
#include "studio/print/bookprinting.h"

namespace qv {

void TfrmMain::rvActionPrint1Execute() { printBook(book, srvTemp, this); }
void TfrmMain::rvActionPrintPreview1Execute() { previewBook(book, srvTemp, this); }

void TfrmMain::rvActionPrintPreviewRazdelExecute()
{
    previewChapter(book, slotOf(tvContent->currentItem()), srvTemp, this);
}

void TfrmMain::rvActionPrintRazdelExecute()
{
    printChapter(book, slotOf(tvContent->currentItem()), srvTemp, this);
}

} // namespace qv
