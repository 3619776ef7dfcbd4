#pragma once
// Test children and placement for layout tests: Box() makes a FixedBox, Row() links objects into
// a row and Place() puts a tree on a canvas at a pixel font height; on the fake canvas height
// -13 gives WX = WY = 1, -24 gives 2 and -36 gives 3.

#include "tests/formula/objects/fixedbox.h"

#include <initializer_list>
#include <optional>

namespace qv::test {

inline FixedBox *Box(int width, int height, std::optional<int> midLineUp = std::nullopt)
{
    return new FixedBox(width, height, midLineUp);
}

// Links objects (or rows) into one row and returns its first object.
TExprClass *Row(std::initializer_list<TExprClass *> objects);

template <class T>
T &Place(T &object, TCanvas &canvas, int fontHeight = -13)
{
    object.Font().SetHeight(fontHeight);
    object.SetCanvas(&canvas);
    return object;
}

} // namespace qv::test
