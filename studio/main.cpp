// Quirevane, the authoring studio: creates its windows and runs the event loop until the main
// window closes.

#include "platform/core/safefilewriter.h"
#include "platform/ui/captionfit.h"
#include "studio/studiowindows.h"
#include "studio/studiotexts.h"
#include "studio/tfrmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qv::ignoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(qv::text::programName);
    QApplication::setApplicationDisplayName(qv::text::programName);
    qv::fitDialogCaptions();
    const auto frmMain = qv::createStudioWindows(QApplication::arguments().mid(1), QApplication::applicationDirPath());
    frmMain->show();
    return QApplication::exec();
}
