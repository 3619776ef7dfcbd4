#include "book/bookfile.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(BookTree, ParentsFromLevels)
{
    struct Case { const char *name; QList<qint32> levels; QList<int> parents; };
    const Case cases[] = {
        {"empty", {}, {}},
        // A (B (C), D, E (F)), G (H (I)): level 3 under H is taken as one level below H.
        {"documented example", {0, 1, 2, 1, 1, 2, 0, 1, 3}, {-1, 0, 1, 0, 0, 4, -1, 6, 7}},
        {"back from level 3 to level 1", {0, 1, 2, 3, 1, 2}, {-1, 0, 1, 2, 0, 4}},
        {"siblings at the top", {0, 0, 0}, {-1, -1, -1}},
        // Files the studio never writes: never a look outside the path.
        {"first record not at the top", {2, 1, 0}, {-1, 0, -1}},
        {"first record negative", {-1, 1}, {-1, 0}},
        {"negative level goes under the previous node", {0, 1, -7, 1}, {-1, 0, 1, 0}},
        {"jump then a level with no path entry", {0, 5, 4}, {-1, 0, 1}},
        {"huge levels", {0, 2147483647, -2147483647 - 1, 2}, {-1, 0, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parentsFromLevels(c.levels), c.parents);
    }
}

} // namespace
