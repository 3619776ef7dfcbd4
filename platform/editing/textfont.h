#pragma once
// The font text shows in when it sets none of its own. A page editor's document font is scaled
// by its zoom; the font the author works with is the unscaled one.

#include <QFont>
#include <QTextCharFormat>

class QTextEdit;

namespace qv::editing {

QFont defaultTextFont(const QTextEdit *editor);

// The caret's font with what its format leaves open filled in from the default text font.
QFont caretFont(const QTextEdit *editor);

} // namespace qv::editing
