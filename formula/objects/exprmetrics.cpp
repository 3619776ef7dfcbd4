/*
 * Looks up placement numbers for single characters, in fine units. Each lookup tests its sets in
 * order and returns the first one that matches, so an earlier set wins when sets overlap. A
 * character that matches no set falls to the closing default. In is an inclusive range test. OneOf
 * scans a zero-terminated list, so a zero character never matches it.
 */
#include "formula/objects/exprmetrics.h"

namespace qv::metrics {

namespace {
bool In(char16_t c, char16_t lo, char16_t hi) { return c >= lo && c <= hi; }
bool OneOf(char16_t c, const char16_t *set)
{
    for (; *set; ++set) {
        if (*set == c)
            return true;
    }
    return false;
}
} // namespace

long double TextCapDY(char16_t f)
{
    // Listing capitals first means a character found here never reaches the x-height sets below.
    if (In(f, u'A', u'Z') || OneOf(f, u"bdfhkl") || In(f, 0x0410, 0x0418) || In(f, 0x041A, 0x042F))
        return 4.0L;
    if (OneOf(f, u"aceg") || In(f, u'm', u's') || In(f, u'u', u'z') || In(f, 0x0430, 0x0438)
        || In(f, 0x043A, 0x044F))
        return 9.5L;
    if (OneOf(f, u"ijt") || f == 0x0439 || f == 0x0451)
        return 7.0L;
    if (f == 0x0401 || f == 0x0419)
        return 2.5L;
    return 0.0L;
}

long double VarPowerShift(char16_t l)
{
    if (l == u'd' || l == u'f')
        return 2.0L;
    if (l == u'r')
        return 1.0L;
    return 0.0L;
}

long double VarIndexShift(char16_t l)
{
    switch (l) {
    case u'R': return 1.5L;
    case u'W': return 6.0L;
    case u'x': return 1.0L;
    default: return 3.0L;
    }
}

long double VarCapDXLeft(char16_t f)
{
    // The range 'A'..'z' also covers the six signs between 'Z' and 'a'. Those signs are caught by
    // the "[\\]^_`" set and get 0.
    if (!In(f, u'A', u'z'))
        return 0.0L;
    if (OneOf(f, u"Af"))
        return 5.0L;
    if (OneOf(f, u"CGHIJKMNOQXp"))
        return 2.0L;
    if (OneOf(f, u"UVW"))
        return 1.5L;
    // A negative shift moves the accent's left end leftwards.
    if (OneOf(f, u"uvw"))
        return -0.5L;
    if (OneOf(f, u"x[\\]^_`"))
        return 0.0L;
    // For example, 'x' gets 0 here, but in VarCapDXRight it falls to that function's default of 1.
    return 1.0L; // the other capitals and small letters
}

long double VarCapDXRight(char16_t l)
{
    // The order decides ties. 'A' and 'f' are tested first, so they get 5.5 even though 'A' is
    // also a capital.
    if (!In(l, u'A', u'z'))
        return 0.0L;
    if (OneOf(l, u"Af"))
        return 5.5L;
    if (OneOf(l, u"BDEFIPRX"))
        return 4.0L;
    if (OneOf(l, u"ijlt"))
        return 3.0L;
    if (l == u'T')
        return 2.4L;
    if (OneOf(l, u"CGHJKLOQSUVWYZp"))
        return 2.0L;
    if (OneOf(l, u"MN"))
        return 1.5L;
    if (OneOf(l, u"[\\]^_`"))
        return 0.0L;
    return 1.0L; // the other small letters
}

long double SymbolCapDY(char16_t c)
{
    if (In(c, 913, 929) || In(c, 931, 937) || OneOf(c, u"\u03B2\u03B4\u03B6\u03B8\u03BB\u03BE"))
        return 4.0L;
    if (OneOf(c, u"\u03B1\u03B3\u03B5\u03B7\u03B9\u03BA\u03BC\u03BD\u03BF\u03C0\u03C1") || In(c, 963, 969))
        return 8.8L;
    return 0.0L;
}

void SymbolCapDX(char16_t c, long double &left, long double &right)
{
    // Both outputs are cleared first, so a code that matches no branch leaves 0 at each end.
    left = 0.0L;
    right = 0.0L;
    if (c == 913 || In(c, 915, 929) || In(c, 931, 937)) {
        left = 1.0L;
        right = -1.0L;
    } else if (c == 914) {
        right = -1.0L;
    } else if (c == 952) {
        left = 1.0L;
        right = -0.5L;
    } else if (c == 949) {
        right = 1.0L;
    }
}

} // namespace qv::metrics
