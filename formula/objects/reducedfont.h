#pragma once
// Reduced parts of a formula (scripts, limits, degrees, exponents) take round(0.7 x height) of
// their owner's platform font height, halves to even: -13 gives -9, -15 gives -10.

#include "formula/objects/exprmetrics.h"
#include "formula/objects/exprround.h"
#include "platform/canvas/tfont.h"

namespace qv {

inline int ReducedHeight(int height)
{
    return Round(metrics::kReducedScale * height);
}

// A copy of the font at the reduced height, without a listener.
inline TFont ReducedFont(const TFont &font)
{
    TFont reduced(font);
    reduced.SetHeight(ReducedHeight(font.Height()));
    return reduced;
}

} // namespace qv
