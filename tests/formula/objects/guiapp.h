#pragma once
// Fonts and painting need a GUI application object; tests make one on first use (offscreen).

#include <QGuiApplication>

namespace qv::test {

inline void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "formula-test";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace qv::test
