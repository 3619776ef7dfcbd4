#pragma once
// A text editor shows the tool tip a run of its text carries (from a book or from pasted HTML)
// when the pointer rests on it, and Qt takes a tool tip that looks like markup for rich text:
// a picture in it is read from anywhere, a whole message can be dressed up. Tool tips of the
// text are shown here as plain text instead.

#include <QString>

class QTextEdit;

namespace qv {

// The tool tip text that shows `text` as it is, whatever markup it looks like.
QString plainToolTip(const QString &text);

// Makes the editor show the tool tips of its text as plain text; the filter is the viewport's.
void showTextToolTipsPlain(QTextEdit &editor);

} // namespace qv
