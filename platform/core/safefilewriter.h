#pragma once
// Saving a file so that a failure never damages the previous one: the bytes go to a new
// temporary file in the target's folder, which is synced and renamed over the target only when
// every byte was written. A target that may not be written fails before anything is written with
// "File access denied", a read-only one (no write permission bit) included whoever runs us; the
// temporary file is removed on every failure. The saved file keeps the permissions of the file it
// replaces; a symbolic link, or a chain of them, stays as it is and the file at its end is
// replaced. The folder is synced after the rename, so the new name survives a power cut. A save
// that was killed leaves its temporary file behind: the next save of the same file removes such
// leftovers (the same name pattern, older than the running process).

#include "platform/core/bytestream.h"
#include "platform/core/filestamp.h"

#include <QString>

#include <functional>
#include <optional>

namespace qv {

// Calls `produce` with a sink onto the temporary file; throws FileError, or what `produce` throws.
// Returns the saved file's stamp.
FileStamp writeFileSafely(const QString &path, const std::function<void(ByteSink &)> &produce);

// A write past the process's file-size limit kills the process unless the signal it raises is
// ignored; ignored, the write fails with "Disk full" and the save is undone. Both programs call
// this first thing.
void ignoreFileSizeLimitSignal();

} // namespace qv
