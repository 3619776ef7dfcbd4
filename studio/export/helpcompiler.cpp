/*
 * Finds the outside help compiler, runs it on the project file in the help folder and copies what
 * it made to the chosen target. start() stops any earlier run, removes the old compiled file and
 * keeps the folder and target, so that deliver(), called once isRunning() turns false, reads the
 * compiled file from that folder and writes it to that target. The QProcess is a child of this
 * object and is killed and waited for on a restart and on destruction.
 */
#include "studio/export/helpcompiler.h"

#include "platform/core/errors.h"
#include "platform/core/safefilewriter.h"
#include "platform/ui/messagebox.h"
#include "studio/export/helpproject.h"
#include "studio/studiotexts.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace qv {

namespace {
// How much of the compiler's report a failure message quotes.
constexpr qsizetype kReportChars = 1000;
} // namespace

QString findOrPickHelpCompiler(QWidget *owner, FileDialogState &od)
{
    const QString found = QStandardPaths::findExecutable(text::exports::helpCompilerProgram);
    if (!found.isEmpty())
        return found;
    // Any answer but Yes, including closing the box, returns empty without showing the file
    // dialog.
    if (messageBox(owner, {text::exports::helpCompilerNotFound, text::studio::programName, QMessageBox::Warning,
                           QMessageBox::Yes | QMessageBox::No})
        != QMessageBox::Yes)
        return {};
    od.setDefaultExt(QString());  // Linux programs carry no extension
    od.setFileName(text::exports::helpCompilerProgram);
    od.setFilter(text::exports::helpCompilerFilter);
    // A cancelled dialog gives an empty string, the same as a declined question.
    return od.execute(owner) ? od.fileName() : QString();
}

HelpCompiler::HelpCompiler(QObject *parent) : QObject(parent) {}

HelpCompiler::~HelpCompiler()
{
    // The running compiler is ended and waited for before its QProcess is destroyed along with
    // this object.
    if (isRunning()) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

bool HelpCompiler::start(const QString &program, const QString &folder, const QString &target)
{
    if (isRunning()) {
        m_process->kill();
        m_process->waitForFinished();
    }
    delete m_process;
    m_folder = folder;
    m_target = target;
    // Removing the old compiled file first keeps deliver() from picking up a file left by an
    // earlier compile when this one makes none.
    QFile::remove(folder + QLatin1Char('/') + text::exports::compiledHelpFileName);
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(folder);
    // Output and errors share one channel, so deliver() can quote everything the compiler printed
    // with one readAll.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program, {folder + QLatin1Char('/') + text::exports::helpProjectFileName});
    // A failed start leaves the process object in place, and isRunning() then reports false.
    return m_process->waitForStarted();
}

bool HelpCompiler::isRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }

void HelpCompiler::deliver()
{
    const QString compiled = m_folder + QLatin1Char('/') + text::exports::compiledHelpFileName;
    QFile file(compiled);
    // A crash or a nonzero exit code goes to the error branch even when a compiled file exists.
    const bool succeeded = m_process && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    if (!succeeded || !file.open(QIODevice::ReadOnly)) {
        const QString report =
            m_process ? QString::fromLocal8Bit(m_process->readAll()).trimmed().right(kReportChars) : QString();
        throw Error(report.isEmpty() ? text::exports::helpCompilerMadeNothing
                                     : text::exports::helpCompilerMadeNothing + QLatin1Char('\n') + report);
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open is raised as an I/O error, and nothing is written to
    // the target.
    if (file.error() != QFileDevice::NoError)
        throw FileError::io(EIO);
    // The whole file is read into memory first, and the compiled file stays in the work folder
    // after delivery.
    writeFileSafely(m_target, [&bytes](ByteSink &sink) { sink.write(bytes.constData(), bytes.size()); });
}

} // namespace qv
