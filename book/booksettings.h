#pragma once
// The 17 book settings a book carries besides its chapters, with their defaults.
// Values are kept as given (no range checks): an out-of-range value is stored, written back
// unchanged, and ignored when the page settings are applied.

#include <QString>
#include <QtGlobal>

namespace qv {

struct BookSettings {
    qint32 mrgTop = 20;
    qint32 mrgLeft = 20;
    qint32 mrgRight = 20;
    qint32 mrgBottom = 20;
    qint32 numbOrientation = 0;   // 0 portrait, 1 landscape
    QString infTitle = QStringLiteral("Без названия");
    QString infAuthor = QStringLiteral("Неизвестный");
    QString infOpis;              // description; lines separated by CR LF
    bool blNumb = false;          // page numbers shown
    bool blMirror = false;        // mirror margins
    qint32 numbStartPage = 1;
    qint32 numbValign = 0;        // 0 top, 1 bottom
    qint32 numbAlign = 0;         // 0 left, 1 centre, 2 right
    QString infTheme;             // subject
    QString infKeyWord;           // key words
    qint32 numbPageBreak = 0;     // 0 none, 1 before top-level chapters, 2 before every chapter
    qint32 numbFormat = 0;        // 0 A4, 1 A5, 2 Letter

    friend bool operator==(const BookSettings &, const BookSettings &) = default;
};

} // namespace qv
