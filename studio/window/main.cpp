// Quirevane, the authoring studio: creates its windows and runs the event loop until the main
// window closes.

#include "book/bookprefetch.h"
#include "platform/core/safefilewriter.h"
#include "platform/ui/captionfit.h"
#include "platform/ui/installedqt.h"
#include "studio/studiotexts.h"
#include "studio/window/studiowindows.h"
#include "studio/window/tfrmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qv::ignoreFileSizeLimitSignal();
    qv::keepToTheInstalledQt();  // before the reading thread starts: it changes the environment
    // The book named on the command line (its words joined, as the main window takes them) is
    // read while the application and its windows are made.
    if (argc > 1) {
        QStringList words;
        for (int i = 1; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        qv::startReadingBookFile(words.join(QLatin1Char(' ')));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(qv::text::studio::programName);
    QApplication::setApplicationDisplayName(qv::text::studio::programName);
    qv::fitDialogCaptions();
    const auto frmMain = qv::createStudioWindows(QApplication::arguments().mid(1), QApplication::applicationDirPath());
    frmMain->show();
    return QApplication::exec();
}
