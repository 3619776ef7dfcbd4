// Quirelume: the reader a book is compiled into. Its one window shows the book the program
// file carries.

#include "reader/tform1.h"

#include "platform/core/safefilewriter.h"
#include "platform/ui/captionfit.h"
#include "platform/ui/installedqt.h"
#include "platform/ui/platformtranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qv::ignoreFileSizeLimitSignal();
    qv::keepToTheInstalledQt();
    QApplication app(argc, argv);
    qv::setPlatformLanguage(QLocale(QLocale::Russian, QLocale::Russia));  // the reader's captions are Russian
    qv::fitDialogCaptions();
    qv::TForm1 Form1;
    Form1.show();
    return app.exec();
}
