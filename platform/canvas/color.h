#pragma once
// Colours as the formula engine stores them: 0x00BBGGRR, with one value meaning "no colour
// of its own" (an object then shows its owner's colour).

#include <QColor>
#include <cstdint>

namespace qv {

using TColor = std::uint32_t;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;

inline QColor ToQColor(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace qv
