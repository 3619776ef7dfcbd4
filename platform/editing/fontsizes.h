#pragma once
// The font sizes the size drop-down offers and grow and shrink step through, in points.

#include <array>

namespace qv::editing {

inline constexpr std::array<int, 16> kFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The size `steps` places up (or down) the list from `size`; a size between two entries first
// moves to the neighbouring entry. Stays within the list's ends.
double steppedFontSize(double size, int steps);

} // namespace qv::editing
