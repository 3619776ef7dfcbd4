/*
 * Points TMPDIR at a fresh temporary folder while the object lives, then restores the earlier
 * value.
 */
#include "tests/support/owntemppath.h"

#include <QFile>

namespace qv::test {

OwnTempPath::OwnTempPath() : m_previous(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
}

OwnTempPath::~OwnTempPath() { qputenv("TMPDIR", m_previous); }

} // namespace qv::test
