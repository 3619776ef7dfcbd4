#include "platform/ui/installedqt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// Outside any namespace, as the resource's registration is.
static void registerBuiltInQtConf() { Q_INIT_RESOURCE(installedqt); }

namespace qv {

namespace {

// The folder of the running program, as the application object will find it.
QString programFolder() { return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).canonicalPath(); }

// Restores an environment variable as it was when this object was made.
class SavedVariable {
public:
    explicit SavedVariable(const char *name) : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    ~SavedVariable()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

    const QByteArray &value() const { return m_value; }

private:
    const char *m_name;
    bool m_set;
    QByteArray m_value;
};

} // namespace

void keepToTheInstalledQt()
{
    registerBuiltInQtConf();  // read in place of a qt.conf beside the program

    const QString folder = programFolder();
    if (folder.isEmpty())
        return;
    // The application object adds the program's folder to the plugin folders while it is being
    // made, before any code of ours runs again, and takes back only those of the folders it knew
    // before that were taken out by hand. So the program's folder is made known first, through
    // QT_PLUGIN_PATH, and taken out; the variable goes back as it was, so that programs we start
    // (a compiled reader) see what the user set.
    const SavedVariable pluginPath("QT_PLUGIN_PATH");
    const QByteArray withProgramFolder =
        QFile::encodeName(folder) + (pluginPath.value().isEmpty() ? QByteArray() : ':' + pluginPath.value());
    qputenv("QT_PLUGIN_PATH", withProgramFolder);
    QStringList folders = QCoreApplication::libraryPaths();
    folders.removeAll(folder);
    QCoreApplication::setLibraryPaths(folders);
}

} // namespace qv
