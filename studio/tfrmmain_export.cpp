// Whole-book exports (PDF, DOCX, RTF, TXT), the HTML site, the HTML Help project and the
// one-chapter export.

#include "studio/tfrmmain.h"

namespace qv {

void TfrmMain::Action3Execute() {}
void TfrmMain::rvActionExportDOCXExecute() {}
void TfrmMain::rvActionExportRTFExecute() {}
void TfrmMain::rvActionExportTXTExecute() {}
void TfrmMain::rvActionExportHTMLExecute() {}
void TfrmMain::Action4Execute() {}
void TfrmMain::Timer1Timer() {}
void TfrmMain::rvActionExportRazdelExecute() {}

} // namespace qv
