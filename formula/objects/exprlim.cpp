/*
 * Stacks "lim" over its condition. The width is the wider of the two, and the height is their sum.
 * Half the width difference, clamped at zero, centres the narrower part over or under the wider
 * one.
 */
#include "formula/objects/exprlim.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/optionalchild.h"

#include <algorithm>

namespace qv {

namespace {
const QString kWord = QStringLiteral("lim");
} // namespace

TExprLim::TExprLim(TExprClass *ASon) : TExprParent(ASon)
{
    // The base constructor passed the condition the full-size font.
    SonFontChanged();
    SonCanvasChanged();
}

void TExprLim::SonFontChanged()
{
    // The condition takes a reduced font derived from this object's font each time that font
    // changes.
    child::ShowReduced(FSon, FFont);
}

void TExprLim::SonCanvasChanged()
{
    child::SetCanvas(FSon, FCanvas);
}

QSize TExprLim::Word()
{
    SetCanvasFont();
    return FCanvas->TextExtent(kWord);
}

int TExprLim::CalcWidth()
{
    return std::max(Word().width(), child::Width(FSon));
}

int TExprLim::CalcHeight()
{
    return SatInt((long long)Word().height() + child::Height(FSon));
}

int TExprLim::CalcMidLine(bool Down)
{
    const int h = Word().height();
    // Example: a word 16 high over a condition 10 high gives up 8 and down -7 - 10 = -17. Then 8 +
    // 17 + 1 = 26, which is 16 + 10.
    if (Down)
        return SatInt(-(((long long)h - 1) / 2) - child::Height(FSon));
    return h / 2;
}

void TExprLim::Paint(int X, int Y)
{
    const QSize word = Word();
    const long long w = child::Width(FSon);
    // Measuring the condition may have selected its font into the shared canvas.
    SetCanvasFont();
    // Example: a condition 30 wide under a word 18 wide shifts the word by 6, while the
    // condition's offset clamps to 0.
    FCanvas->TextOut(SatInt((long long)X + std::max(0LL, (w - word.width()) / 2)), Y, kWord);
    child::Draw(FSon, (long long)X + std::max(0LL, (word.width() - w) / 2), (long long)Y + word.height(), ehLeft,
                evTop);
}

QString TExprLim::Dump()
{
    return QStringLiteral("Lim") + DumpGroup(Son());
}

} // namespace qv
