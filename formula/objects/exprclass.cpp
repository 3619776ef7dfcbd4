/*
 * Implements the base formula object: row links, colour lookup, font and canvas propagation, unit
 * computation and lazily cached measures. A change of font or canvas marks every measure stale
 * through ToChange and walks the row in a loop (AssignFont, AssignCanvas), while each object's
 * FontChanged or CanvasChanged reaches its own children. Every public measure goes through Cached
 * or UpdateCapDX, which run the virtual Calc step only when its bit is set and a canvas exists,
 * then clear the bit. Draw aligns the reference point, selects the font and then calls Paint.
 */
#include "formula/objects/exprclass.h"

#include "formula/objects/exprmetrics.h"

namespace qv {

TExprClass::TExprClass()
{
    FFont.SetName(QStringLiteral("Times New Roman"));
    // Any later change made directly to the font object recomputes units and passes the font along
    // the row.
    FFont.SetOnChange([this] { FontNotify(); });
}

TExprClass::~TExprClass()
{
    // FreeRow clears each FNext before the delete, so destroying an object frees the rest of its
    // row in a loop rather than by recursion down the row.
    FreeRow(FNext);
}

void TExprClass::FreeRow(TExprClass *first)
{
    while (first) {
        TExprClass *next = first->FNext;
        first->FNext = nullptr;
        delete first;
        first = next;
    }
}

void TExprClass::SetNext(TExprClass *value)
{
    // Passing the current pointer keeps the row; otherwise the old rest is freed first, so the new
    // value must not be one of its members.
    if (value != FNext) {
        FreeRow(FNext);
        FNext = value;
    }
    if (value)
        value->SetParent(FParent);
}

void TExprClass::AddNext(TExprClass *value)
{
    if (!value)
        return;
    TExprClass *last = this;
    while (last->FNext)
        last = last->FNext;
    last->FNext = value;
    // Only font and canvas are handed to the appended row; its parent is left as it was.
    value->SetFont(FFont);
    value->SetCanvas(FCanvas);
}

TExprClass *TExprClass::CutOff()
{
    TExprClass *rest = FNext;
    FNext = nullptr;
    return rest;
}

void TExprClass::SetParent(TExprClass *value)
{
    // The walk stops at the first object already holding this parent, so the objects after it keep
    // whatever parent they have.
    for (TExprClass *o = this; o && o->FParent != value; o = o->FNext)
        o->FParent = value;
}

TColor TExprClass::Color() const
{
    // Walks up the parents until one has a colour of its own; clNone means unset.
    for (const TExprClass *o = this; o; o = o->FParent) {
        if (o->FColor != clNone)
            return o->FColor;
    }
    return clBlack;
}

void TExprClass::SetColor(TColor value)
{
    for (TExprClass *o = this; o && o->FColor != value; o = o->FNext)
        o->FColor = value;
}

void TExprClass::SetFont(const TFont &value)
{
    FFont.Assign(value);
    // Without a canvas the units keep their old values, but the font still passes along the row.
    if (FCanvas)
        CalcUnits();
    FontChangedAlongRow();
}

void TExprClass::FontNotify()
{
    if (FCanvas)
        CalcUnits();
    FontChangedAlongRow();
}

void TExprClass::FontChangedAlongRow()
{
    FontChanged();
    if (FNext)
        FNext->AssignFont(FFont, WX, WY, RWX, RWY);
}

void TExprClass::SetCanvas(TCanvas *value)
{
    if (value == FCanvas)
        return;
    FCanvas = value;
    if (value) {
        // A new canvas makes every measure stale. Losing it clears the bits, so measures keep
        // their last values until a canvas returns.
        ToChange = tcAll;
        CalcUnits();
    } else {
        ToChange = 0;
    }
    CanvasChangedAlongRow();
}

void TExprClass::CanvasChangedAlongRow()
{
    CanvasChanged();
    if (FNext)
        FNext->AssignCanvas(FCanvas, WX, WY, RWX, RWY);
}

void TExprClass::AssignFont(const TFont &value, int AWX, int AWY, long double ARWX, long double ARWY)
{
    for (TExprClass *o = this; o; o = o->FNext) {
        o->FFont.Assign(value);
        o->WX = AWX;
        o->WY = AWY;
        o->RWX = ARWX;
        o->RWY = ARWY;
        o->FontChanged();
    }
}

void TExprClass::AssignCanvas(TCanvas *value, int AWX, int AWY, long double ARWX, long double ARWY)
{
    // The walk stops at the first object already on this canvas, leaving its units and cache as
    // they are.
    for (TExprClass *o = this; o && o->FCanvas != value; o = o->FNext) {
        o->FCanvas = value;
        o->ToChange = value ? tcAll : 0;
        o->WX = AWX;
        o->WY = AWY;
        o->RWX = ARWX;
        o->RWY = ARWY;
        o->CanvasChanged();
    }
}

void TExprClass::FontChanged()
{
    ToChange = tcAll;
}

void TExprClass::CanvasChanged() {}

void TExprClass::CalcUnits()
{
    SetCanvasFont();
    // A canvas that reports no resolution on an axis falls back to 96 for that axis.
    const long double lpx = FCanvas->LogPixelsX() > 0 ? FCanvas->LogPixelsX() : 96;
    const long double lpy = FCanvas->LogPixelsY() > 0 ? FCanvas->LogPixelsY() : 96;
    RWX = FCanvas->TextHeight(QStringLiteral("+")) / metrics::kTextHeightInFineUnits;
    // RWY scales RWX by the vertical to horizontal resolution ratio: at 96 across and 192 down it
    // is twice RWX.
    RWY = RWX * lpy / lpx;
    GlyphBox box;
    // A font without "_" still gets one-pixel rules.
    WY = FCanvas->GetGlyphBox(u'_', box) ? box.blackBoxY : 1;
    // WX is WY converted to the horizontal resolution: with WY 2, at 192 across and 96 down, WX is
    // 4.
    WX = Round(WY * lpx / lpy);
}

void TExprClass::SetCanvasFont()
{
    FCanvas->SelectFont(FFont.ToLogFont(), Color());
}

void TExprClass::SetPenAndBrush()
{
    const TColor c = Color();
    FCanvas->SetPen(TPenStyle::psSolid, 1, c);
    FCanvas->SetBrush(TBrushStyle::bsSolid, c);
}

int TExprClass::TextHeightOfA()
{
    SetCanvasFont();
    return FCanvas->TextHeight(QStringLiteral("A"));
}

int TExprClass::Cached(std::uint32_t bit, int &field, int (TExprClass::*calc)())
{
    // Without a canvas the bit stays set and the stored value is returned, so the measure is
    // computed once a canvas arrives.
    if ((ToChange & bit) && FCanvas) {
        field = (this->*calc)();
        ToChange &= ~bit;
    }
    return field;
}

int TExprClass::Width() { return Cached(tcWidth, FWidth, &TExprClass::CalcWidth); }
int TExprClass::Height() { return Cached(tcHeight, FHeight, &TExprClass::CalcHeight); }
int TExprClass::MidLineUp() { return Cached(tcMidLineUp, FMidLineUp, &TExprClass::CalcMidLineUp); }
int TExprClass::MidLineDn() { return Cached(tcMidLineDn, FMidLineDn, &TExprClass::CalcMidLineDn); }
int TExprClass::PowerXPos() { return Cached(tcPowerXPos, FPowerXPos, &TExprClass::CalcPowerXPos); }
int TExprClass::PowerYPos() { return Cached(tcPowerYPos, FPowerYPos, &TExprClass::CalcPowerYPos); }
int TExprClass::IndexXPos() { return Cached(tcIndexXPos, FIndexXPos, &TExprClass::CalcIndexXPos); }
int TExprClass::IndexYPos() { return Cached(tcIndexYPos, FIndexYPos, &TExprClass::CalcIndexYPos); }
int TExprClass::CapDY() { return Cached(tcCapDY, FCapDY, &TExprClass::CalcCapDY); }

void TExprClass::UpdateCapDX()
{
    if ((ToChange & tcCapDX) && FCanvas) {
        CalcCapDX(FCapDXLeft, FCapDXRight);
        ToChange &= ~tcCapDX;
    }
}

int TExprClass::CapDXLeft()
{
    UpdateCapDX();
    return FCapDXLeft;
}

int TExprClass::CapDXRight()
{
    UpdateCapDX();
    return FCapDXRight;
}

void TExprClass::AlignPoint(int &X, int &Y, TExprHorAlign HorAlign, TExprVertAlign VertAlign)
{
    long long x = X;
    long long y = Y;
    switch (HorAlign) {
    case ehLeft:
        break;
    case ehCenter:
        // ehCenter moves left by half the width, rounded down; ehRight and evBottom place the last
        // column or row, not one past it, on the point.
        x -= Width() / 2;
        break;
    case ehRight:
        x -= (long long)Width() - 1;
        break;
    }
    switch (VertAlign) {
    case evTop:
        break;
    case evCenter:
        // evCenter puts the mid line row on Y.
        y -= MidLineUp();
        break;
    case evBottom:
        y -= (long long)Height() - 1;
        break;
    }
    X = SatInt(x);
    Y = SatInt(y);
}

void TExprClass::Draw(int X, int Y, TExprHorAlign HorAlign, TExprVertAlign VertAlign)
{
    if (!FCanvas)
        return;
    AlignPoint(X, Y, HorAlign, VertAlign);
    SetCanvasFont();
    Paint(X, Y);
}

void TExprClass::Paint(int, int) {}

bool TExprClass::SplitsArgument() { return false; }
bool TExprClass::ArgNeedBrackets() { return true; }
int TExprClass::FTType() { return ftAfterFactor | ftBeforeFactor; }

int TExprClass::CalcWidth() { return 0; }
int TExprClass::CalcHeight() { return 0; }

int TExprClass::CalcMidLine(bool Down)
{
    const long long h = Height();
    // The default splits the height: 7 rows give MidLineUp 3 and MidLineDn -3, 8 rows give 4 and
    // -3.
    return Down ? SatInt(-((h - 1) / 2)) : SatInt(h / 2);
}

int TExprClass::CalcPowerXPos() { return Width(); }
int TExprClass::CalcIndexXPos() { return Width(); }

int TExprClass::CalcPowerYPos()
{
    return TextHeightOfA() / 2;
}

int TExprClass::CalcIndexYPos()
{
    const int a = TextHeightOfA();
    // With Height 30 and an A 16 pixels high, the index position is 30 - 8 - 2 = 20.
    return SatInt((long long)Height() - a / 2 - 2);
}

int TExprClass::CalcCapDY() { return 0; }

void TExprClass::CalcCapDX(int &DXLeft, int &DXRight)
{
    DXLeft = 0;
    DXRight = 0;
}

QString TExprClass::Dump()
{
    return QStringLiteral("Class");
}

} // namespace qv
