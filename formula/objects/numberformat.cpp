/*
 * Formats long doubles through a decimal digit string. ToDecimal takes 18 significant digits from
 * snprintf, RoundTo rounds further with halves away from zero, and each format lays the digits out
 * around the decimal separator. The separator is file-level state, read from the system locale on
 * first use or set by a caller. ParseFormattedNumber reverses this by turning the separator back
 * into a point before calling from_chars.
 */
#include "formula/objects/numberformat.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace qv {

namespace {

// Significant digits the class library takes from an 80-bit real before rounding further.
constexpr int kSourceDigits = 18;

QChar g_separator;
bool g_separatorSet = false;

// value = 0.d1d2d3... x 10^exponent; no digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(long double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    // A zero of either sign keeps no digits, so Sign prints no minus for it.
    if (value == 0)
        return d;
    char buf[64];
    // "%.17Le" gives one digit, a point and 17 more; the loop keeps the 18 digits and skips the
    // point.
    std::snprintf(buf, sizeof buf, "%.*Le", kSourceDigits - 1, std::fabs(value));
    const std::string s(buf);
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            d.digits.push_back(s[i]);
    }
    // Adding 1 turns d.ddd × 10^e into 0.dddd × 10^(e+1); 150 gets exponent 3.
    d.exponent = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

void StripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Keeps `count` significant digits, halves away from zero. A count of 0 may still round up to
// one digit; below 0 the value becomes zero.
void RoundTo(Decimal &d, int count)
{
    if (count >= (int)d.digits.size())
        return;
    if (count < 0) {
        d.digits.clear();
        return;
    }
    // Example: 1995 kept to 3 digits is 199 rounded up, which carries to 200 and strips to 2.
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // Every digit carried out: 999 kept to 2 becomes "10" with the exponent one higher,
            // then strips to "1". A count of 0 gives "1" this way.
            d.digits.insert(d.digits.begin(), '1');
            d.digits.resize(std::max(count, 1));
            ++d.exponent;
        }
    }
    StripTrailingZeros(d);
}

QString NonFinite(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Sign(const Decimal &d)
{
    return d.negative && !d.digits.empty() ? QStringLiteral("-") : QString();
}

QString Digit(const Decimal &d, int i)
{
    // Positions past the stored digits read as '0', so callers may ask for digits that stripping
    // removed.
    return QString(QChar(i < (int)d.digits.size() ? d.digits[i] : '0'));
}

QString Digits(const Decimal &d, int from, int to)
{
    QString s;
    for (int i = from; i < to; ++i)
        s += Digit(d, i);
    return s;
}

QString ExponentText(int e, int minDigits)
{
    QString s = QString::number(std::abs((long long)e));
    while (s.size() < minDigits)
        s.prepend(QLatin1Char('0'));
    return s;
}

// Integer digits (at least "0") and, when there are any, the decimals given.
QString PlainText(const Decimal &d, int decimals)
{
    QString s = Sign(d);
    s += d.exponent >= 1 ? Digits(d, 0, d.exponent) : QStringLiteral("0");
    if (decimals > 0) {
        s += DecimalSeparator();
        for (int i = 0; i < decimals; ++i)
            s += Digit(d, d.exponent + i < 0 ? (int)d.digits.size() : d.exponent + i);
    }
    return s;
}

} // namespace

QChar DecimalSeparator()
{
    if (!g_separatorSet) {
        const QString point = QLocale::system().decimalPoint();
        // An empty locale decimal point falls back to '.'.
        g_separator = point.isEmpty() ? QLatin1Char('.') : point.at(0);
        g_separatorSet = true;
    }
    return g_separator;
}

void SetDecimalSeparator(QChar separator)
{
    g_separator = separator;
    g_separatorSet = true;
}

QString FormatGeneral(long double value, int digits)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    digits = std::clamp(digits, 1, kSourceDigits);
    Decimal d = ToDecimal(value);
    RoundTo(d, digits);
    StripTrailingZeros(d);
    if (d.digits.empty())
        return QStringLiteral("0");
    const int e = d.exponent;
    const int n = (int)d.digits.size();
    QString s = Sign(d);
    // When e is from 1 to digits the integer part is written in full; 123.45 has e = 3.
    if (e >= 1 && e <= digits) {
        s += Digits(d, 0, std::max(e, 0));
        if (n > e)
            s += DecimalSeparator() + Digits(d, e, n);
    } else if (e <= 0 && e >= -3) {
        s += QStringLiteral("0") + DecimalSeparator() + QString(-e, QLatin1Char('0')) + Digits(d, 0, n);
    } else {
        s += Digit(d, 0);
        if (n > 1)
            s += DecimalSeparator() + Digits(d, 1, n);
        s += QLatin1Char('E');
        if (e - 1 < 0)
            s += QLatin1Char('-');
        // The E form states the exponent of d.ddd, one less than e: e = -6 gives 1.5E-7.
        s += ExponentText(e - 1, 1);
    }
    return s;
}

QString FormatExponent(long double value, int precision, int expDigits)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 2, kSourceDigits);
    Decimal d = ToDecimal(value);
    RoundTo(d, precision);
    // Zero has no digits; taking e as 1 prints 0.0…E+0.
    const int e = d.digits.empty() ? 1 : d.exponent;
    // Exactly precision digits are written: one before the separator and precision - 1 after,
    // padded with zeros.
    QString s = Sign(d) + Digit(d, 0) + DecimalSeparator() + Digits(d, 1, precision);
    s += QLatin1Char('E');
    s += e - 1 < 0 ? QLatin1Char('-') : QLatin1Char('+');
    s += ExponentText(e - 1, std::max(expDigits, 1));
    return s;
}

QString FormatFixed(long double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    precision = std::clamp(precision, 2, kSourceDigits);
    decimals = std::clamp(decimals, 0, kSourceDigits);
    Decimal d = ToDecimal(value);
    if (!d.digits.empty())
        RoundTo(d, std::min(precision, d.exponent + decimals));
    if (!d.digits.empty() && d.exponent > precision)
        return FormatGeneral(value, precision);
    return PlainText(d, decimals);
}

bool ParseFormattedNumber(const QString &text, long double &value)
{
    // When the separator is not '.', any point makes the text invalid, because only the separator
    // is turned into a point.
    if (DecimalSeparator() != QLatin1Char('.') && text.contains(QLatin1Char('.')))
        return false;
    QString t = text;
    t.replace(DecimalSeparator(), QLatin1Char('.'));
    const std::string s = t.toStdString();
    if (s.empty())
        return false;
    const char *first = s.data();
    const char *last = s.data() + s.size();
    // from_chars must consume the whole string; trailing characters fail.
    auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last;
}

} // namespace qv
