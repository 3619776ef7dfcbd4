// Compile to reader: the book written into a copy of the reader program, which is then started.
// These two handlers are filled in by the compile-to-reader work.

#include "studio/tfrmmain.h"

namespace qv {

void TfrmMain::rvActionExportEXEExecute() {}

void TfrmMain::Action5Execute() {}

} // namespace qv
