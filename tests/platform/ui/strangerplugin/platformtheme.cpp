// Planted as platformthemes/<library>: the theme named "qvmark", which the tests ask for as a
// desktop session names its theme; a program loads it while its application object is made.

#include "leavemark.h"

#include <QObject>

class StrangerPlatformTheme : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "keys.json")
};

__attribute__((constructor)) static void loaded() { leaveMark("platformthemes\n"); }

#include "platformtheme.moc"
