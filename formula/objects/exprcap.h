#pragma once
// An accent over the son: N dots, a vector arrow, a hat, a tilde or an overline. The accent comes
// down into the empty rows above the son's ink (CapDY) and the box grows only by what is still
// missing. Dots, hat and tilde are centred over the ink; the arrow and the overline span it
// (CapDXLeft/CapDXRight move its ends for slanted letters).
// A son without ink near its top (a sign, a comma, the ellipsis) reports an enormous CapDY; its
// accent is placed above its box instead.

#include "formula/objects/exprparent.h"

#include <QVector>

namespace qv {

enum TExprCapStyle : unsigned char { ecPoints, ecVector, ecCap, ecTilde, ecLine };

class TExprCap : public TExprParent {
public:
    TExprCap(TExprClass *ASon, TExprCapStyle CapStyle, int Count) : TExprParent(ASon), Style(CapStyle), N(Count) {}

    int FTType() override;
    QString Dump() override;

    TExprCapStyle Style;
    // The number of dots (ecPoints only). Zero or less draws none and keeps the room.
    int N;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;
    int CalcPowerXPos() override;
    int CalcIndexXPos() override;
    int CalcPowerYPos() override;
    int CalcCapDY() override;

private:
    bool Centred() const { return Style == ecPoints || Style == ecCap || Style == ecTilde; }
    // Width of a centred accent.
    long long CapWidth();
    // How far a centred accent reaches to the left of its centre column and from it to the
    // right: its width, or more where a glyph's ink goes beyond its advance.
    struct Reach {
        long long left;
        long long right;
    };
    Reach CentredReach();
    // Rows the accent needs above the son's ink: those of its kind, or more when a glyph's ink
    // reaches higher, so that the box holds all of the accent.
    long long CapSpace();
    // The glyph of a hat or tilde: its character, its ink box (false when the font lacks it),
    // the rise its kind gives its cell's top above the base row, the row the cell's top is
    // written at (the rise, or higher when the ink would come too close to the son), and how far
    // its ink reaches above the base row.
    char16_t Glyph() const { return Style == ecCap ? u'^' : u'~'; }
    bool GlyphInk(GlyphBox &box);
    long long GlyphRise() const;
    long long GlyphLift();
    long long GlyphInkReach();
    // The son's empty rows above its ink; 0 for a son without ink near its top.
    long long SonCapDY();
    // How far the box grows above the son.
    long long CapRise();
    // Centre of the son's ink span, from the son's left edge.
    long long InkCentre();
    // How far the son is drawn to the right of the box's left edge.
    long long SonShift();
    void PaintDots(long long ax, long long base);
    QVector<QPoint> Arrow(long long xl, long long xr, long long base) const;
};

} // namespace qv
