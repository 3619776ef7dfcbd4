#pragma once
// The font of chapter text that has no font of its own, in the editors and in what is made from
// a book's chapters.

#include <QFont>

namespace qv {

inline QFont normalTextFont() { return QFont(QStringLiteral("Arial"), 10); }

} // namespace qv
