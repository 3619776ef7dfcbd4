#pragma once
// A whole file read for a comparison.

#include <QByteArray>
#include <QString>

namespace qv::test {

// The file's bytes; "<missing>" when it cannot be read, so that a comparison tells a missing
// file from an empty one.
QByteArray fileBytes(const QString &path);

} // namespace qv::test
