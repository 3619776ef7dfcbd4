#include "formula/objects/exprexpnumber.h"

#include "formula/objects/numberformat.h"

#include <cmath>

namespace qv {

TExprExpNumber::TExprExpNumber(long double A, int Precision, int Digits, int MaxDeg)
    : TExprNumber(Deferred{}, false), FPrecision(Precision), FDigits(Digits), FMaxDeg(MaxDeg)
{
    // Formatting needs the three fields, so it happens here and not in the base constructor.
    Start(A);
}

QString TExprExpNumber::NumberToText()
{
    if (FNumber != 0 && std::log10(std::fabs(FNumber)) <= -(long double)FMaxDeg)
        return FormatExponent(FNumber, FPrecision, 1);
    return FormatFixed(FNumber, FPrecision, FDigits);
}

QString TExprExpNumber::Dump()
{
    return DumpNumber(QStringLiteral("ExpNumber "));
}

} // namespace qv
