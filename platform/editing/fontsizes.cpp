/*
 * Moves a point size through the kFontSizes list by binary search, clamping at both ends of the
 * list.
 */
#include "platform/editing/fontsizes.h"

#include <algorithm>

namespace qv::editing {

double steppedFontSize(double size, int steps)
{
    const int last = int(kFontSizes.size()) - 1;
    if (steps > 0) {
        // The first entry above the size is one step up.
        const auto above = std::upper_bound(kFontSizes.begin(), kFontSizes.end(), size);
        const int index = int(above - kFontSizes.begin()) + steps - 1;
        return kFontSizes[std::min(index, last)];
    }
    if (steps < 0) {
        // For 13 pt both searches land on 14 (index 5): one step up gives 14, and one step down
        // uses index 4, giving 12.
        const auto below = std::lower_bound(kFontSizes.begin(), kFontSizes.end(), size);
        const int index = int(below - kFontSizes.begin()) + steps;
        return kFontSizes[std::max(index, 0)];
    }
    return size;
}

} // namespace qv::editing
