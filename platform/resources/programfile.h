#pragma once
// Whole-file reads and replacing writes of program files. Failures raise SystemError with the
// operating system's code, as the resource and copy routines they stand in for did.
//
// A program file is never written in place: the new bytes go to a temporary file beside the
// target, which takes the given permission bits and is then renamed over the target. So a
// target that is running can be replaced, and a failure leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace qv {

struct ProgramFile {
    QByteArray bytes;
    mode_t mode = 0;  // permission bits
};

ProgramFile readProgramFile(const QString &path);
void replaceProgramFile(const QString &path, const QByteArray &bytes, mode_t mode);

// The same with the new bytes handed over a part at a time: `produce` calls the writer it is
// given as often as it likes, and the file is renamed over `path` once it returned.
using ProgramBytesWriter = std::function<void(QByteArrayView)>;
void replaceProgramFile(const QString &path, mode_t mode, const std::function<void(const ProgramBytesWriter &)> &produce);

// Copies `source` over `target` (replacing it), keeping the source's permission bits.
void copyProgramFile(const QString &source, const QString &target);

} // namespace qv
