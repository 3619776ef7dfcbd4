#pragma once
// Files the studio looks for beside its program file.

#include <QString>

namespace qv {

// The first existing file among <programDir>/name, <programDir>/../name and
// <programDir>/../../name, as an absolute path; empty when none exists.
QString FindProgramFile(const QString &programDir, const QString &name);

} // namespace qv
