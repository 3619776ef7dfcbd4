#pragma once
// The look of a run of text as a document file states it: what the character format sets, and
// for what it leaves unset, the font of the text that sets none.

#include <QColor>
#include <QFont>
#include <QString>

class QTextCharFormat;

namespace qv::writers {

struct RunStyle {
    enum class Position { Normal, Superscript, Subscript };

    QString family;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor colour;  // invalid: the reader's automatic colour
    Position position = Position::Normal;
};

RunStyle runStyle(const QTextCharFormat &format, const QFont &baseFont);

// The size of a font in points, for one that gives it in pixels too (at 96 pixels an inch).
double pointSizeOf(const QFont &font);

} // namespace qv::writers
