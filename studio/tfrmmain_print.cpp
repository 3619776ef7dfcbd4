// Printing and print preview of the whole book and of the selected chapter, put together in the
// hidden page editor `srvTemp` (studio/bookprinting.h).

#include "studio/tfrmmain.h"

#include "platform/ui/treeview.h"
#include "studio/bookprinting.h"
#include "studio/chapteroutline.h"

namespace qv {

void TfrmMain::rvActionPrint1Execute() { printBook(book, *srvTemp, this); }
void TfrmMain::rvActionPrintPreview1Execute() { previewBook(book, *srvTemp, this); }

void TfrmMain::rvActionPrintPreviewRazdelExecute()
{
    previewChapter(book, slotOf(tvContent->currentItem()), *srvTemp, this);
}

void TfrmMain::rvActionPrintRazdelExecute()
{
    printChapter(book, slotOf(tvContent->currentItem()), *srvTemp, this);
}

} // namespace qv
