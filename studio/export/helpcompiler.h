#pragma once
// The outside HTML Help compiler ("chmcmd"), started on the project in the help project folder
// without waiting for it, and the delivery of what it made to the file the author chose. The
// main window's timer polls `isRunning` and delivers once the compiler has ended, so a file the
// compiler is still writing is never copied, and a compiler that ends without a file is reported
// instead of being waited for without end. The target is the one chosen when the compile
// started, whatever the save dialog holds by the time it ends.

#include "platform/ui/filedialogstate.h"

#include <QObject>
#include <QString>

class QProcess;
class QWidget;

namespace qv {

namespace text::exports {
inline const QString helpCompilerProgram = QStringLiteral("chmcmd");
inline const QString helpCompilerFilter = QStringLiteral("CHM compiler (chmcmd)|chmcmd");
inline const QString helpCompilerNotFound =
    QStringLiteral("CHM компилятор не найден. Хотите выбрать его самостоятельно?");
inline const QString helpCompilerNotStarted = QStringLiteral("Неверно задано имя папки");
inline const QString helpCompilerMadeNothing = QStringLiteral("CHM компилятор не создал файл справки.");
} // namespace text::exports

// The compiler on the program search path; otherwise asks whether the author wants to pick it
// and lets them pick it with `od` (settings that stay on it). Empty when declined or cancelled.
QString findOrPickHelpCompiler(QWidget *owner, FileDialogState &od);

class HelpCompiler : public QObject {
    Q_OBJECT
public:
    explicit HelpCompiler(QObject *parent = nullptr);
    ~HelpCompiler() override;

    // Starts `program` on the project file in `folder` (its working folder), to deliver the
    // compiled file to `target`. A compile still running is stopped first, and a compiled file
    // left from before is removed. False when the program could not be started.
    bool start(const QString &program, const QString &folder, const QString &target);
    bool isRunning() const;
    QString target() const { return m_target; }

    // Once the compiler has ended: copies the compiled file over the target. Raises Error with
    // the compiler's report when it failed or made no file, FileError when the copy fails.
    void deliver();

private:
    QProcess *m_process = nullptr;
    QString m_folder;
    QString m_target;
};

} // namespace qv
