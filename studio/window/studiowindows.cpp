/*
 * Creates the main window, then the properties, formula, about and preview windows as its
 * children, and hands them to it through setOtherWindows.
 */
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
    auto *formulas = new TfrmFormuls(frmMain.get());
    // A refused accept in the formula window shows its message as a warning over that window; with
    // formulas as the context, the connection ends with the window.
    QObject::connect(formulas, &TfrmFormuls::AcceptRefused, formulas, [formulas](const QString &message) {
        messageBox(formulas, {message, QGuiApplication::applicationDisplayName(), QMessageBox::Warning, QMessageBox::Ok});
    });
    frmMain->setOtherWindows(new TfrmProperties(frmMain.get()), formulas, new TfrmAbout(frmMain.get()),
                             new TfrmPreview(frmMain.get()));
    return frmMain;
}

} // namespace qv
