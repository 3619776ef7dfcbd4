#pragma once
// Text inside an RTF file: ASCII as it is with RTF's three special characters escaped, tabs and
// line breaks as control words, every other character as its Unicode number followed by the
// ANSI code page's byte for readers that know no Unicode ("?" where the code page lacks it).

#include <QByteArray>
#include <QString>

namespace qv::writers {

QByteArray rtfText(const QString &text);

} // namespace qv::writers
