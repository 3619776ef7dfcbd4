#pragma once
// Base of every formula object. An object has a font, a colour and a canvas, measures itself
// (box size, mid line, where scripts and accents attach), caches each measure until a change
// marks it stale, and paints itself at a given point.
//
// Geometry is in device pixels, x to the right and y downwards. A box is Width x Height pixels;
// its mid line lies MidLineUp rows below the top row, and the bottom row MidLineDn rows from the
// mid line (zero or negative).
//
// Ownership: an object owns the rest of its row (Next) and its font; a parent owns its child
// chains. Parent and canvas are references, never freed by the tree.
//
// Passing font and canvas on: FontChanged and CanvasChanged concern one object and its
// children (an override first runs the base class's step, then adds its child chains). The walk along a
// row is a loop in AssignFont, AssignCanvas and the property writers, so a long row never
// recurses; only nesting depth does.
//
// For descendants: a constructor of a base class reaches only the base class's virtual
// operations. A class whose constructor argument handling depends on an override (a
// reduced-size child, a number format) finishes that step in its own constructor.

#include "formula/objects/exprround.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/tfont.h"

#include <QString>
#include <cstdint>

namespace qv {

enum TExprHorAlign { ehLeft, ehCenter, ehRight };
enum TExprVertAlign { evTop, evCenter, evBottom };

// Stale bits of ToChange, one per cached measure.
inline constexpr std::uint32_t tcWidth = 0x1;
inline constexpr std::uint32_t tcHeight = 0x2;
inline constexpr std::uint32_t tcPowerXPos = 0x4;
inline constexpr std::uint32_t tcPowerYPos = 0x8;
inline constexpr std::uint32_t tcIndexXPos = 0x10;
inline constexpr std::uint32_t tcIndexYPos = 0x20;
inline constexpr std::uint32_t tcCapDX = 0x40;
inline constexpr std::uint32_t tcCapDY = 0x80;
inline constexpr std::uint32_t tcMidLineUp = 0x100;
inline constexpr std::uint32_t tcMidLineDn = 0x200;
inline constexpr std::uint32_t tcOwnCache1 = 0x400; // descendants' own caches
inline constexpr std::uint32_t tcOwnCache2 = 0x800;
inline constexpr std::uint32_t tcAll = 0xFFFFFFFF;

// FTType flags: how an object joins a product.
inline constexpr int ftAfterFactor = 1;  // may follow another factor without a sign
inline constexpr int ftBeforeFactor = 2; // another factor may follow it without a sign
inline constexpr int ftSign = 4;         // begins with a sign
inline constexpr int ftRoundPair = 8;    // bracket flags of bracketed objects
inline constexpr int ftBrackets = 16;

class TExprClass {
public:
    TExprClass();
    virtual ~TExprClass();
    TExprClass(const TExprClass &) = delete;
    TExprClass &operator=(const TExprClass &) = delete;

    // The row.
    TExprClass *Next() const { return FNext; }
    // Frees the old rest of the row, stores the new one and gives it this object's parent.
    void SetNext(TExprClass *value);
    // Appends a row after the last object of this row and gives it this row's font and canvas.
    void AddNext(TExprClass *value);
    // Detaches and returns the rest of the row, unfreed and unchanged.
    TExprClass *CutOff();
    TExprClass *Parent() const { return FParent; }

    // The effective colour: own, else the parent's, else black.
    TColor Color() const;
    // Sets the colour of this object and the rest of its row (up to one that has it already).
    void SetColor(TColor value);
    TColor OwnColor() const { return FColor; }

    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    // Copies the font; recomputes units when there is a canvas; passes everything on.
    void SetFont(const TFont &value);

    TCanvas *Canvas() const { return FCanvas; }
    void SetCanvas(TCanvas *value);

    // Cached measures. Without a canvas nothing is computed: the last stored values are read.
    int Width();
    int Height();
    int MidLineUp();
    int MidLineDn();
    int PowerXPos();
    int PowerYPos();
    int IndexXPos();
    int IndexYPos();
    int CapDY();
    int CapDXLeft();
    int CapDXRight();

    // Paints so that (X, Y) is the reference point the alignments choose. Without a canvas it
    // draws nothing.
    void Draw(int X, int Y, TExprHorAlign HorAlign, TExprVertAlign VertAlign);

    virtual int FTType();
    virtual bool SplitsArgument();
    virtual bool ArgNeedBrackets();

    // This object alone, children included but not the rest of its row, as DumpExpr writes it.
    virtual QString Dump();

    // Engine-internal operations that formula objects call on each other.
    void SetParent(TExprClass *value);
    // Takes the font and units for this object and the rest of its row, then FontChanged each.
    void AssignFont(const TFont &value, int AWX, int AWY, long double ARWX, long double ARWY);
    // Takes the canvas and units for this object and the rest of its row, stopping at the first
    // object that already has that canvas.
    void AssignCanvas(TCanvas *value, int AWX, int AWY, long double ARWX, long double ARWY);

    // Frees a whole row, one object after another.
    static void FreeRow(TExprClass *first);

    // Stale measures, one bit each; all stale: every bit set (0xFFFFFFFF).
    std::uint32_t ToChange = 0;
    // Scale units: WY is the rule thickness (the "_" stroke), WX the same measured across,
    // RWX and RWY a fine unit of 1/27.6 of the text height.
    int WX = 0;
    int WY = 0;
    long double RWX = 0;
    long double RWY = 0;

protected:
    // This object's font or units changed: everything stale; overrides pass on to children.
    virtual void FontChanged();
    // This object's canvas changed; overrides pass it on to children.
    virtual void CanvasChanged();
    virtual void SetCanvasFont();
    virtual void Paint(int X, int Y);
    virtual int CalcWidth();
    virtual int CalcHeight();
    virtual int CalcMidLine(bool Down);
    virtual int CalcPowerXPos();
    virtual int CalcIndexXPos();
    virtual int CalcPowerYPos();
    virtual int CalcIndexYPos();
    virtual int CalcCapDY();
    virtual void CalcCapDX(int &DXLeft, int &DXRight);

    void CalcUnits();
    void FontNotify();
    void SetPenAndBrush();
    void AlignPoint(int &X, int &Y, TExprHorAlign HorAlign, TExprVertAlign VertAlign);
    // The canvas's text height of "A" in this object's font.
    int TextHeightOfA();

    TExprClass *FParent = nullptr;
    TExprClass *FNext = nullptr;
    TColor FColor = clNone;
    TFont FFont;
    TCanvas *FCanvas = nullptr;

private:
    // FontChanged here, then font and units to the rest of the row.
    void FontChangedAlongRow();
    void CanvasChangedAlongRow();
    int Cached(std::uint32_t bit, int &field, int (TExprClass::*calc)());
    int CalcMidLineUp() { return CalcMidLine(false); }
    int CalcMidLineDn() { return CalcMidLine(true); }
    void UpdateCapDX();

    int FWidth = 0;
    int FHeight = 0;
    int FMidLineUp = 0;
    int FMidLineDn = 0;
    int FPowerXPos = 0;
    int FPowerYPos = 0;
    int FIndexXPos = 0;
    int FIndexYPos = 0;
    int FCapDY = 0;
    int FCapDXLeft = 0;
    int FCapDXRight = 0;
};

} // namespace qv
