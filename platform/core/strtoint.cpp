/*
 * Parses an integer by the header's rules: it skips blanks, reads a sign and a hex prefix, adds
 * digits while checking a limit, then applies the sign.
 */
#include "platform/core/strtoint.h"

#include "platform/core/errors.h"

namespace qv {

static int digitValue(char16_t c, int base)
{
    int d = -1;
    if (c >= u'0' && c <= u'9')
        d = c - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
    // A hex letter in a decimal text has a value of 10 or more, so it is refused here.
    return d < base ? d : -1;
}

std::optional<qint32> tryStrToInt(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;

    // Hexadecimal takes up to 32 bits, decimal up to the magnitude of INT32_MIN.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : 0x80000000ull;
    quint64 value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(s[i].unicode(), base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checking after each digit keeps the value small enough for 64 bits: before the check it
        // is at most the limit times 16 plus 15.
        if (value > limit)
            return std::nullopt;
    }
    if (base == 16) {
        const quint32 bits = quint32(value);
        // Hex keeps its 32 bits, so "$FFFFFFFF" (4294967295) becomes -1, and "-$1" is 0u - 1, also
        // -1.
        return qint32(negative ? 0u - bits : bits);
    }
    // Decimal reaches 2147483648 only with a minus sign, which gives INT32_MIN.
    if (!negative && value > 0x7FFFFFFFull)
        return std::nullopt;
    return qint32(negative ? -qint64(value) : qint64(value));
}

qint32 StrToInt(const QString &text)
{
    if (const auto v = tryStrToInt(text))
        return *v;
    throw ConvertError(text);
}

} // namespace qv
