#pragma once
// The fixed captions and messages of printing and the print preview window, as the user sees them.

#include <QString>
#include <QStringList>

namespace qv::text::print {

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

} // namespace qv::text::print
