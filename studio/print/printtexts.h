#pragma once
// The fixed captions and messages of printing, the print preview window, the help commands and
// the about window, as the user sees them.

#include <QString>
#include <QStringList>

namespace qv::text {

// Print preview window.
inline const QString previewCaption = QStringLiteral("frmPreview");
inline const QString pageWidthZoom = QStringLiteral("Page width");
inline const QString fullPageZoom = QStringLiteral("Full page");
inline const QStringList previewZoomItems = {
    QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"), QStringLiteral("50%"),
    QStringLiteral("25%"),  QStringLiteral("10%"),  pageWidthZoom,          fullPageZoom};
inline const QString previewPageFormat = QStringLiteral("%1 of %2");  // page shown, page count
inline const QString zoomOutOfRange = QStringLiteral("Please enter number from 10 to 500");
inline const QString zoomCaption = QStringLiteral("Scale");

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

} // namespace qv::text
