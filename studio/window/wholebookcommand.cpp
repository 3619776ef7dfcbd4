/*
 * Fills the shared save dialog with this format's extension, default name and filter before
 * showing it, so a dialog reused by other formats shows this one's choices; the save and the open
 * then use the same chosen path.
 */
#include "studio/window/wholebookcommand.h"

#include "book/openbook.h"
#include "platform/ui/filedialogstate.h"
#include "platform/ui/shellopen.h"
#include "studio/wholebook/wholebookexport.h"

namespace qv {

void exportWholeBook(const OpenBook &book, AssembledBook &assembly, FileDialogState &sd, QWidget *parent,
                     const WholeBookExport &format)
{
    sd.setDefaultExt(format.defaultExt);
    sd.setFileName(text::wholebook::exportDefaultFileName);
    sd.setFilter(format.filter);
    assembleBook(assembly, book, format.assembly);
    if (!sd.execute(parent))
        return;
    format.save(assembly, book.settings, sd.fileName());
    shellOpen(sd.fileName());
}

} // namespace qv
