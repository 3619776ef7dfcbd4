#pragma once
// Integer steps of formula geometry: "round" is to the nearest integer with halves to even,
// computed on 80-bit reals; sums of widths are made in 64 bits and saturated, so counts taken
// from formula text can never wrap a width or a coordinate.

#include <climits>
#include <cmath>

namespace qv {

// Nearest integer, halves to even (the default rounding mode of llrintl). Results beyond the
// int range saturate; NaN gives 0.
inline int Round(long double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= (long double)INT_MAX)
        return INT_MAX;
    if (v <= (long double)INT_MIN)
        return INT_MIN;
    return (int)llrintl(v);
}

// A 64-bit result brought back into the int range.
inline int SatInt(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

} // namespace qv
