// Quirelume: the reader a book is compiled into. Its one window shows the book the program
// file carries.

#include "reader/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qv::TForm1 Form1;
    Form1.show();
    return app.exec();
}
