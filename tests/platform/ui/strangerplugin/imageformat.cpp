// Planted as imageformats/<library>: claims the common picture formats, so a program that reads
// any picture, or asks which formats it can read, loads it.

#include "leavemark.h"

#include <QObject>

class StrangerImageFormat : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "keys.json")
};

__attribute__((constructor)) static void loaded() { leaveMark("imageformats\n"); }

#include "imageformat.moc"
