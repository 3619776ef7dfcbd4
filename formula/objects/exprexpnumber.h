#pragma once
// A number with a chosen precision: Precision significant digits, at most Digits decimals, and
// exponent form for magnitudes at or below 10^-MaxDeg (or with more integer digits than
// Precision).

#include "formula/objects/exprnumber.h"

namespace qv {

class TExprExpNumber : public TExprNumber {
public:
    TExprExpNumber(long double A, int Precision, int Digits, int MaxDeg);
    QString Dump() override;

protected:
    QString NumberToText() override;

    int FPrecision = 0;
    int FDigits = 0;
    int FMaxDeg = 0;
};

} // namespace qv
