#pragma once
// What a copy from the reader's page puts on the clipboard, every format at once so that any
// program asking for any of them finds it: the text, HTML, the content stream (a paste into the
// studio keeps every format and picture byte for byte), RTF for word processors and, when the
// selection is or holds a picture, its first picture as an image.

#include <QFont>

class QMimeData;
class QTextCursor;

namespace qv {

inline const QString kRtfMimeType = QStringLiteral("text/rtf");

// `baseFont`: the font of text that sets none of its own, as the page shows it at 100 %.
QMimeData *chapterCopy(const QTextCursor &selection, const QFont &baseFont);

} // namespace qv
