#pragma once
// The main window's own fixed texts, as the user sees them: what following a link tells the
// author, the help commands and the about window.

#include <QString>
#include <QStringList>

namespace qv::text::window {

// Following a link.
inline const QString linkToProgram =
    QStringLiteral("Ссылка «%1» ведёт к программе. Программы по ссылкам не запускаются.");
inline const QString linkSchemeRefused =
    QStringLiteral("Ссылка «%1» не открыта: по ссылкам открываются только адреса http, https, ftp, mailto и файлы.");

// Help commands and the about window.
inline const QString helpFileName = QStringLiteral("help.pdf");
inline const QString developersMailAddress = QStringLiteral("mailto:quirevane@example.org");
inline const QString programWebAddress = QStringLiteral("https://quirevane.example.org/");
inline const QString aboutVersion = QStringLiteral("Версия 0.9.0 beta");
inline const QStringList aboutMakerLines = {
    QStringLiteral("Разработчик: команда Quirevane"),
    QStringLiteral("Почта: quirevane@example.org"),
    QStringLiteral("Сайт: quirevane.example.org"),
};

} // namespace qv::text::window
