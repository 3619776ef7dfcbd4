#pragma once
// The locale-independent conversions of the formula language. Each looks at no more than the
// next 255 characters and takes the longest prefix it accepts; the result is how many
// characters that prefix has, 0 when no number starts there.

#include <QStringView>

namespace qv {

inline constexpr int kLiteralWindow = 255;

// A real: an optional sign, digits, optionally "." with digits, optionally "E" or "e" with an
// optional sign and digits, as an 80-bit real. A value too large for it gives infinity; one too
// small gives zero or a denormal.
int ScanNumber(QStringView text, long double &value);

// A run of decimal digits of any length as an 80-bit real; infinity beyond 4932 digits.
long double DecimalToReal(QStringView digits);

// A 32-bit integer: an optional sign and decimal digits, as many as keep the value in range.
int ScanInteger(QStringView text, qint32 &value);

} // namespace qv
