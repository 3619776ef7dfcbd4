/*
 * Computes a * b / c from unsigned 64-bit magnitudes and applies the sign last, rounding to
 * nearest with halves away from zero.
 */
#include "platform/canvas/muldiv.h"

#include <climits>
#include <cstdlib>

namespace qv {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long num = (long long)a * b;
    const long long den = c;
    const bool negative = (num < 0) != (den < 0);
    const unsigned long long n = num < 0 ? 0ULL - (unsigned long long)num : (unsigned long long)num;
    const unsigned long long d = den < 0 ? 0ULL - (unsigned long long)den : (unsigned long long)den;
    // Adding half the divisor does the rounding: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7 * 1 / 2
    // gives -4.
    const unsigned long long q = (n + d / 2) / d;
    if (q > (unsigned long long)INT_MAX)
        return -1;
    return negative ? -(int)q : (int)q;
}

} // namespace qv
