#pragma once
// Pictures a test keeps for a person to look at: the artifacts/ folder beside the test program
// in the build tree (QV_ARTIFACTS_DIR, set for every test program), whose files CTest attaches
// to the test's result.

#include <QDir>
#include <QString>

namespace qv::test {

// The path of `name` in the test program's artifacts folder, which is made when missing.
inline QString artifactPath(const QString &name)
{
    const QString folder = QStringLiteral(QV_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace qv::test
