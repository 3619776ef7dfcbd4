// The page editor's own events and the formula command.

#include "studio/tfrmmain.h"

namespace qv {

void TfrmMain::rvActionOLEExecute() {}

} // namespace qv
