#include "formula/objects/exprcap.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/optionalchild.h"
#include "formula/objects/exprmetrics.h"
#include "formula/objects/layoutmetrics.h"

#include <algorithm>
#include <cmath>

namespace qv {

using namespace metrics;

namespace {
const QString kHat = QStringLiteral("^");
const QString kTilde = QStringLiteral("~");
// Depths from here up mean "no ink near the top" (signs and commas report kNoInkCapDY, the
// ellipsis a fine unit less).
constexpr int kNoInkFrom = kNoInkCapDY / 2;
} // namespace

int TExprCap::FTType()
{
    return child::FTType(FSon);
}

long long TExprCap::CapWidth()
{
    SetCanvasFont();
    switch (Style) {
    case ecPoints:
        return (4LL * N - 2) * WX;
    case ecCap:
        return FCanvas->TextWidth(kHat);
    case ecTilde:
        return FCanvas->TextWidth(kTilde);
    case ecVector:
    case ecLine:
        break;
    }
    return 0;
}

long long TExprCap::CapSpace()
{
    switch (Style) {
    case ecPoints: return (long long)kPointsSpace * WY;
    case ecVector: return (long long)kVectorSpace * WY;
    case ecCap: return std::max((long long)kCapSpace * WY, GlyphInkReach() + WY);
    case ecTilde: return std::max((long long)kTildeSpace * WY, GlyphInkReach() + WY);
    case ecLine: return (long long)kLineSpace * WY;
    }
    return 0;
}

long long TExprCap::GlyphRise() const
{
    return Round((Style == ecCap ? kHatRise : kTildeRise) * RWY);
}

bool TExprCap::GlyphInk(GlyphBox &box)
{
    SetCanvasFont();
    return FCanvas->GetGlyphBox(Glyph(), box);
}

long long TExprCap::GlyphLift()
{
    GlyphBox box;
    if (!GlyphInk(box))
        return GlyphRise();
    // Rows from the cell's top down to the first row below the ink. A font may draw the glyph
    // lower in its cell than the rise expects: the glyph then goes up until its ink ends one
    // rule above the base row, as the other accents do, and a clear row stays above the son.
    const long long inkEnd = (long long)FCanvas->GetTextMetrics().ascent - box.originY + box.blackBoxY;
    return std::max(GlyphRise(), inkEnd + WY);
}

long long TExprCap::GlyphInkReach()
{
    GlyphBox box;
    // A glyph the font lacks is drawn as its missing-glyph box: the whole cell may hold ink.
    if (!GlyphInk(box))
        return GlyphRise();
    return GlyphLift() - FCanvas->GetTextMetrics().ascent + box.originY;
}

long long TExprCap::SonCapDY()
{
    const int dy = child::CapDY(FSon);
    return dy >= kNoInkFrom ? 0 : dy;
}

long long TExprCap::CapRise()
{
    return std::max(0LL, CapSpace() - SonCapDY());
}

TExprCap::Reach TExprCap::CentredReach()
{
    const long long width = CapWidth();
    const long long hw = width / 2;
    Reach reach{hw, width - hw};
    GlyphBox box;
    if (Style != ecPoints && GlyphInk(box)) {
        reach.left = std::max(reach.left, hw - box.originX);
        reach.right = std::max(reach.right, (long long)box.originX + box.blackBoxX - hw);
    }
    return reach;
}

long long TExprCap::InkCentre()
{
    return ((long long)child::Width(FSon) + child::CapDXLeft(FSon) + child::CapDXRight(FSon)) / 2;
}

long long TExprCap::SonShift()
{
    if (Centred())
        return std::max(0LL, CentredReach().left - InkCentre());
    return std::max(0LL, -(long long)child::CapDXLeft(FSon));
}

int TExprCap::CalcWidth()
{
    const long long w = child::Width(FSon);
    if (Centred()) {
        const long long c = InkCentre();
        const Reach reach = CentredReach();
        return SatInt(std::max(c, reach.left) + std::max(w - c, reach.right));
    }
    return SatInt(w + std::max(0LL, -(long long)child::CapDXLeft(FSon)) + std::max(0, child::CapDXRight(FSon)));
}

int TExprCap::CalcHeight()
{
    return SatInt((long long)child::Height(FSon) + CapRise());
}

int TExprCap::CalcMidLine(bool Down)
{
    if (Down)
        return child::MidLineDn(FSon);
    return SatInt((long long)child::MidLineUp(FSon) + CapRise());
}

int TExprCap::CalcPowerXPos()
{
    // A superscript keeps its place on an accented letter unless the accent widened the box.
    return Width() == child::Width(FSon) ? child::PowerXPos(FSon) : Width();
}

int TExprCap::CalcIndexXPos()
{
    return SatInt(SonShift() + child::IndexXPos(FSon));
}

int TExprCap::CalcPowerYPos()
{
    return SatInt((long long)child::PowerYPos(FSon) + CapRise());
}

int TExprCap::CalcCapDY()
{
    // The rows still free above the accent, for a second one.
    return SatInt(std::max(0LL, SonCapDY() - CapSpace()));
}

void TExprCap::PaintDots(long long ax, long long base)
{
    if (N <= 0)
        return;
    const long long pitch = (long long)kDotPitch * WX;
    const long long dot = (long long)kDotWidth * WX;
    // Only the dots that reach into the clip box are drawn: a count typed in the formula text may
    // be far larger than anything the canvas can show. Without width all dots coincide.
    long long from = 0;
    long long to = pitch > 0 ? N - 1LL : 0;
    if (pitch > 0) {
        const QRect clip = FCanvas->ClipBox();
        from = std::max(from, (long long)std::ceil((long double)(clip.left() - (ax + dot - 1)) / pitch));
        to = std::min(to, (long long)std::floor((long double)(clip.right() - ax) / pitch));
    }
    const long long bottom = base - (long long)WY;
    const long long top = bottom - (long long)kDotHeight * WY;
    for (long long i = from; i <= to; ++i) {
        const long long x = ax + pitch * i;
        FCanvas->Ellipse(SatInt(x), SatInt(top), SatInt(x + dot), SatInt(bottom));
    }
}

QVector<QPoint> TExprCap::Arrow(long long xl, long long xr, long long base) const
{
    // A shaft t rows thick and a head 2t wide and 3t high ending in a point at column xr - 1; with
    // an even t the point is two pixels high.
    const long long t = WY;
    const long long head = xr - 2 * t;
    const long long tip = base - 3 * t + t / 2;
    QVector<QPoint> v;
    auto add = [&v](long long x, long long y) { v.push_back(QPoint(SatInt(x), SatInt(y))); };
    add(xl, base - 3 * t);
    add(head, base - 3 * t);
    add(head, base - 4 * t);
    if (t % 2 == 0)
        add(xr - 1, tip - 1);
    add(xr - 1, tip);
    add(head, base - t - 1);
    add(head, base - 2 * t - 1);
    add(xl, base - 2 * t - 1);
    return v;
}

void TExprCap::Paint(int X, int Y)
{
    const long long top = (long long)Y + CapRise();
    const long long sh = SonShift();
    child::Draw(FSon, X + sh, top, ehLeft, evTop);
    // The accent lies above this row: one rule thickness above the son's first row of ink.
    const long long base = top + SonCapDY() - WY;
    SetPenAndBrush();
    const long long xl = (long long)X + std::max(0, child::CapDXLeft(FSon));
    const long long xr = (long long)X + Width() + std::min(0, child::CapDXRight(FSon));
    const long long ax = (long long)X + sh + InkCentre() - CapWidth() / 2;
    switch (Style) {
    case ecPoints:
        PaintDots(ax, base);
        break;
    case ecVector:
        FCanvas->Polygon(Arrow(xl, xr, base));
        break;
    case ecCap:
        SetCanvasFont();
        FCanvas->TextOut(SatInt(ax), SatInt(base - GlyphLift()), kHat);
        break;
    case ecTilde:
        SetCanvasFont();
        FCanvas->TextOut(SatInt(ax), SatInt(base - GlyphLift()), kTilde);
        break;
    case ecLine:
        FCanvas->Rectangle(SatInt(xl), SatInt(base - 2LL * WY), SatInt(xr), SatInt(base - (long long)WY));
        break;
    }
}

QString TExprCap::Dump()
{
    static const char *names[] = {"points", "vector", "cap", "tilde", "line"};
    QString style = QLatin1StringView(names[Style]);
    if (Style == ecPoints)
        style += u' ' + QString::number(N);
    return QStringLiteral("Cap[") + style + u']' + DumpGroup(Son());
}

} // namespace qv
