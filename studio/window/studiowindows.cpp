#include "studio/window/studiowindows.h"

#include "formula/window/tfrmformuls.h"
#include "platform/ui/messagebox.h"
#include "studio/print/tfrmpreview.h"
#include "studio/window/tfrmabout.h"
#include "studio/window/tfrmmain.h"
#include "studio/window/tfrmproperties.h"

#include <QGuiApplication>

namespace qv {

std::unique_ptr<TfrmMain> createStudioWindows(const QStringList &arguments, const QString &programDir)
{
    auto frmMain = std::make_unique<TfrmMain>(arguments, programDir);
    frmMain->frmProperties = new TfrmProperties(frmMain.get());
    frmMain->frmFormuls = new TfrmFormuls(frmMain.get());
    QObject::connect(frmMain->frmFormuls, &TfrmFormuls::AcceptRefused, frmMain->frmFormuls,
                     [window = frmMain->frmFormuls](const QString &message) {
                         messageBox(window, {message, QGuiApplication::applicationDisplayName(), QMessageBox::Warning,
                                             QMessageBox::Ok});
                     });
    frmMain->frmAbout = new TfrmAbout(frmMain.get());
    frmMain->frmPreview = new TfrmPreview(frmMain.get());
    return frmMain;
}

} // namespace qv
