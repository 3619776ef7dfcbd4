// Printing and print preview of the whole book and of one chapter.

#include "studio/tfrmmain.h"

namespace qv {

void TfrmMain::rvActionPrint1Execute() {}
void TfrmMain::rvActionPrintPreview1Execute() {}
void TfrmMain::rvActionPrintPreviewRazdelExecute() {}
void TfrmMain::rvActionPrintRazdelExecute() {}

} // namespace qv
