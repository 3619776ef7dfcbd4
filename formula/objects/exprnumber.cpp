/*
 * Turns a value into a mantissa text SM and an exponent text SE. Measuring and painting then work
 * from these two texts alone. SetNumber reformats only when the value changes. NumberToText
 * chooses the exponent or the general format, and a descendant may override it. A number with an
 * exponent draws "·10" after its mantissa at full size, and the exponent in the reduced font at
 * the box's top, raised above the mantissa. Width, height, mid line and accent depth all follow
 * from these texts.
 */
#include "formula/objects/exprnumber.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/numberformat.h"
#include "formula/objects/reducedfont.h"

namespace qv {

TExprNumber::TExprNumber(long double A, bool ExpForm) : ExpVal(ExpForm)
{
    Start(A);
}

void TExprNumber::Start(long double A)
{
    // For A = 0 the old value is set to 1, so the equality test in SetNumber cannot skip the first
    // formatting.
    FNumber = A == 0 ? 1 : 0; // differs from A, so the setter formats
    SetNumber(A);
}

QString TExprNumber::NumberToText()
{
    return ExpVal ? FormatExponent(FNumber, 14, 0) : FormatGeneral(FNumber);
}

void TExprNumber::SetNumber(long double value)
{
    if (value == FNumber)
        return;
    FNumber = value;
    const QString t = NumberToText();
    const qsizetype p = t.indexOf(QLatin1Char('E'));
    const QString mantissa = p >= 0 ? t.left(p) : t;
    long double m = 0;
    // A mantissa that parses is written again by FormatGeneral. One that does not parse is kept as
    // it was cut.
    SM = ParseFormattedNumber(mantissa, m) ? FormatGeneral(m) : mantissa;
    SE.clear();
    // The exponent loses its '+' and its leading zeros but keeps its last digit. "+05" becomes "5"
    // and "+00" becomes "0".
    if (p >= 0) {
        SE = t.mid(p + 1);
        if (SE.startsWith(QLatin1Char('+')))
            SE.remove(0, 1);
        while (SE.size() > 1 && SE.startsWith(QLatin1Char('0')))
            SE.remove(0, 1);
    }
    ToChange |= tcWidth | tcHeight | tcCapDY;
}

int TExprNumber::FTType()
{
    // A negative value also counts as a sign in factor layout.
    return FNumber < 0 ? ftBeforeFactor | ftSign : ftBeforeFactor;
}

QString TExprNumber::MantissaText() const
{
    return SM == QLatin1String("1") ? QStringLiteral("10") : SM + QStringLiteral("\u00B710");
}

int TExprNumber::MantissaHeight()
{
    SetCanvasFont();
    return FCanvas->TextHeight(SM);
}

void TExprNumber::SelectExponentFont()
{
    LogFont lf = FFont.ToLogFont();
    lf.height = ReducedHeight(lf.height);
    FCanvas->SelectFont(lf, Color());
}

int TExprNumber::CalcWidth()
{
    SetCanvasFont();
    if (SE.isEmpty())
        return FCanvas->TextWidth(SM);
    // The full-size text is measured before the reduced font is selected. The exponent's width is
    // then added to it.
    const long long w = FCanvas->TextWidth(MantissaText());
    SelectExponentFont();
    return SatInt(w + FCanvas->TextWidth(SE));
}

int TExprNumber::CalcHeight()
{
    const int h = MantissaHeight();
    // With an exponent the box is 1.2 mantissa heights, so h = 20 gives 24.
    return SE.isEmpty() ? h : Round(metrics::kExponentBoxHeight * h);
}

int TExprNumber::CalcMidLine(bool Down)
{
    if (SE.isEmpty())
        return TExprClass::CalcMidLine(Down);
    const long long h = MantissaHeight();
    if (Down)
        return SatInt(-((h - 1) / 2));
    // With h = 20, down gives -(19 / 2) = -9 and up gives Round(0.2 * 20) + 10 = 14.
    return SatInt(Round(metrics::kExponentRise * h) + h / 2);
}

int TExprNumber::CalcCapDY()
{
    return Round((SE.isEmpty() ? metrics::kNumberCapDY : metrics::kNumberWithExponentCapDY) * RWY);
}

void TExprNumber::Paint(int X, int Y)
{
    if (SE.isEmpty()) {
        FCanvas->TextOut(X, Y, SM);
        return;
    }
    // The mantissa is drawn this many rows down, so the exponent at Y sits above it. Its x is the
    // full-size text width measured before the font switch.
    const int d = Round(metrics::kExponentRise * FCanvas->TextHeight(SM));
    const QString m = MantissaText();
    FCanvas->TextOut(X, SatInt((long long)Y + d), m);
    const long long w = FCanvas->TextWidth(m);
    SelectExponentFont();
    FCanvas->TextOut(SatInt(X + w), Y, SE);
}

QString TExprNumber::Dump()
{
    return DumpNumber(QStringLiteral("Number "));
}

QString TExprNumber::DumpNumber(const QString &kind) const
{
    // The mantissa and exponent are joined by 'E' inside the quotes, like the formatted text.
    return kind + DumpQuoted(SE.isEmpty() ? SM : SM + u'E' + SE);
}

} // namespace qv
