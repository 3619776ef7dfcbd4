// The help page of the ribbon: help file, mail, web page and the about window.

#include "studio/window/tfrmmain.h"

#include "platform/ui/shellopen.h"
#include "studio/window/tfrmabout.h"
#include "studio/window/windowtexts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qv {

// "help.pdf" beside the program, opened by the desktop; without it nothing happens.
void TfrmMain::rvActionHelpExecute()
{
    const QString help = QDir(programDir).absoluteFilePath(text::window::helpFileName);
    if (QFileInfo(help).isFile())
        shellOpen(help);
}

void TfrmMain::rvActionMailExecute() { shellOpenUrl(QUrl(text::window::developersMailAddress)); }

void TfrmMain::rvActionWebExecute() { shellOpenUrl(QUrl(text::window::programWebAddress)); }

// The one about window, centred over the main window wherever that stands.
void TfrmMain::rvActionAboutExecute()
{
    frmAbout->move(TfrmAbout::centredOver(frameGeometry(), frmAbout->size()));
    frmAbout->exec();
}

} // namespace qv
