// The page editor's own events and the formula command.

#include "studio/tfrmmain.h"

namespace qv {

// Every key pressed in the editor counts as a change of the book, also keys that change nothing.
void TfrmMain::RichViewEdit1KeyDown(QKeyEvent *)
{
    bookModified = true;
}

void TfrmMain::rvActionOLEExecute() {}

} // namespace qv
