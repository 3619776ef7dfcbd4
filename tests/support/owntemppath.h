#pragma once
// Gives the test a temporary folder of its own (QDir::tempPath() follows TMPDIR): tests of one
// program run in parallel, and the studio's and the reader's fixed temporary files must not
// be shared between them.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

class OwnTempPath {
public:
    OwnTempPath();
    ~OwnTempPath();
    OwnTempPath(const OwnTempPath &) = delete;
    OwnTempPath &operator=(const OwnTempPath &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QByteArray m_previous;
    QTemporaryDir m_dir;
};

} // namespace qv::test
