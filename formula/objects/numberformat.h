#pragma once
// The three number formats formulas show numbers in, with the decimal separator of the user's
// locale. Values are first taken to 18 significant digits (ties to even), then rounded to the
// digits a format asks for with halves away from zero, as the class library's float formatting
// does. Non-finite values give "INF", "-INF" and "NAN" in every format.

#include <QChar>
#include <QString>

namespace qv {

// The separator numbers are written with: the system locale's, as found on first use, unless
// set (tests set both "." and ",").
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Up to `digits` significant digits, trailing zeros dropped; scientific ("1.5E-7", "1E20") when
// the decimal exponent is above `digits` or the value is below 0.001.
QString FormatGeneral(long double value, int digits = 15);
// d.ddd…E±x: `precision` digits (2..18) and an exponent of at least `expDigits` digits.
QString FormatExponent(long double value, int precision, int expDigits);
// Rounded to `precision` significant digits (2..18) and to `decimals` decimals (at most 18),
// whichever is coarser, with exactly `decimals` decimals; the general format with `precision`
// digits when the integer part has more digits than that.
QString FormatFixed(long double value, int precision, int decimals);

// Reads a number written with DecimalSeparator() (also "INF", "NAN"); false if it is not one.
bool ParseFormattedNumber(const QString &text, long double &value);

} // namespace qv
