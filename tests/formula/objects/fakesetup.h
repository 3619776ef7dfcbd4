#pragma once
// Puts a formula object on a fake canvas at a given size (10 points: font height -13, so the
// fake's cell is 16, ascent 13, descent 3, advance 6, RWX = RWY = 16 / 27.6, WX = WY = 1).

#include "formula/objects/exprclass.h"
#include "tests/support/fakecanvas.h"

#include <memory>

namespace qv::test {

template <class T>
std::unique_ptr<T> OnCanvas(T *object, FakeCanvas &canvas, int points = 10)
{
    std::unique_ptr<T> owned(object);
    owned->Font().SetSize(points);
    owned->SetCanvas(&canvas);
    return owned;
}

} // namespace qv::test
