#pragma once
// What following a link tells the author, as the user sees it.

#include <QString>

namespace qv::text {

inline const QString linkToProgram =
    QStringLiteral("Ссылка «%1» ведёт к программе. Программы по ссылкам не запускаются.");
inline const QString linkSchemeRefused =
    QStringLiteral("Ссылка «%1» не открыта: по ссылкам открываются только адреса http, https, ftp, mailto и файлы.");

} // namespace qv::text
