#pragma once
// A font as a canvas selects it: face name, height, text direction, weight, italic, underline,
// strike-out.

#include <QString>

namespace qv {

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LogFont {
    QString faceName = QStringLiteral("Times New Roman");
    // Negative: the character (em) height in pixels; positive: the cell height (ascent +
    // descent); zero: the canvas's default size.
    int height = 0;
    int escapement = 0;  // text direction, tenths of a degree, counter-clockwise
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const LogFont &) const = default;
};

} // namespace qv
