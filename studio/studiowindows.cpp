/*
 * Creates the main window and its properties, about and preview dialogs, each parented to the main
 * window so that it deletes them; the caller owns the main window.
 */
#include "studio/studiowindows.h"

#include "studio/tfrmabout.h"
#include "studio/tfrmmain.h"
#include "studio/tfrmpreview.h"
#include "studio/tfrmproperties.h"

namespace qv {

std::unique_ptr<TfrmMain> createStudioWindows(const QStringList &arguments, const QString &programDir)
{
    auto frmMain = std::make_unique<TfrmMain>(arguments, programDir);
    frmMain->frmProperties = new TfrmProperties(frmMain.get());
    frmMain->frmAbout = new TfrmAbout(frmMain.get());
    frmMain->frmPreview = new TfrmPreview(frmMain.get());
    return frmMain;
}

} // namespace qv
