#pragma once
// The derivative keywords: a differential (DIFF: dx, dxᴺ), the numerator form (DIFFN: dᴺy),
// the operator (DIFFR: d/dx, dᴺ/dxᴺ) and the derivative (DIFFRF: dF/dX, dᴺF/dXᴺ), each with the
// sign d or, in the P forms, ∂. The order N is optional; in the R and RF forms it is shown
// twice, from two separate readings.

#include "formula/language/functiontable.h"

namespace qv {

enum class DiffForm { Differential, Numerator, Operator, Derivative };

ExprRow BuildDerivative(KeywordCall &call, DiffForm form, bool partial);

} // namespace qv
