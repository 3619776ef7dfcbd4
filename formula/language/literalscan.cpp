/*
 * Scans numeric literals by hand, character by character, over at most kLiteralWindow characters.
 * The accepted prefix is then handed to strtold_l under the C locale, so "." is the decimal point
 * whatever the process locale is.
 */
#include "formula/language/literalscan.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace qv {

namespace {

bool IsDigit(QStringView s, qsizetype i)
{
    return i < s.size() && s[i] >= u'0' && s[i] <= u'9';
}

bool IsSign(QStringView s, qsizetype i)
{
    return i < s.size() && (s[i] == u'+' || s[i] == u'-');
}

qsizetype SkipDigits(QStringView s, qsizetype i)
{
    while (IsDigit(s, i))
        ++i;
    return i;
}

long double CLocaleToReal(const QByteArray &ascii)
{
    // Created once on first use and reused for every conversion; the C locale fixes "." as the
    // separator.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(ascii.constData(), nullptr, c);
}

} // namespace

int ScanNumber(QStringView text, long double &value)
{
    const QStringView s = text.left(kLiteralWindow);
    qsizetype i = IsSign(s, 0) ? 1 : 0;
    if (!IsDigit(s, i))
        return 0;
    i = SkipDigits(s, i);
    // A dot counts only with a digit after it: in "3.x" the scan stops at length 1 and the dot is
    // left to the caller.
    if (i < s.size() && s[i] == u'.' && IsDigit(s, i + 1))
        i = SkipDigits(s, i + 1);
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        // An exponent mark without digits is not taken: "2e+" gives length 1 and the value 2.
        const qsizetype e = IsSign(s, i + 1) ? i + 2 : i + 1;
        if (IsDigit(s, e))
            i = SkipDigits(s, e);
    }
    value = CLocaleToReal(s.left(i).toLatin1());
    return int(i);
}

long double DecimalToReal(QStringView digits)
{
    return CLocaleToReal(digits.toLatin1());
}

int ScanInteger(QStringView text, qint32 &value)
{
    const QStringView s = text.left(kLiteralWindow);
    const bool negative = !s.isEmpty() && s[0] == u'-';
    qsizetype i = IsSign(s, 0) ? 1 : 0;
    const qsizetype firstDigit = i;
    // The negative limit is one larger so -2147483648 fits; a digit that would pass the limit ends
    // the scan, so "99999999999" gives 999999999 with length 9.
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 magnitude = 0;
    for (; IsDigit(s, i); ++i) {
        const qint64 next = magnitude * 10 + (s[i].unicode() - u'0');
        if (next > limit)
            break;
        magnitude = next;
    }
    if (i == firstDigit)
        return 0;
    value = qint32(negative ? -magnitude : magnitude);
    return int(i);
}

} // namespace qv
