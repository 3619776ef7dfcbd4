// The help page of the ribbon: help file, mail, web page and the about window.

#include "studio/tfrmmain.h"

namespace qv {

void TfrmMain::rvActionHelpExecute() {}
void TfrmMain::rvActionMailExecute() {}
void TfrmMain::rvActionWebExecute() {}
void TfrmMain::rvActionAboutExecute() {}

} // namespace qv
