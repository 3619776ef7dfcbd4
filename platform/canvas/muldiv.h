#pragma once

namespace qv {

// a * b / c with a 64-bit intermediate, rounded half away from zero; -1 when c is 0 (as the
// Windows function it stands in for).
int MulDiv(int a, int b, int c);

} // namespace qv
