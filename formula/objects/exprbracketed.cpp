/*
 * Wraps a chain in a pair of brackets and widens, heightens and paints it to match.
 * BracketsVisible is the hook subclasses override. Shown and VisibleFigure combine it with the
 * bracket kinds, and every measurement asks again, so brackets that appear or vanish change the
 * layout without extra state. Padding rows above and below come from kBracketPadRows.
 */
#include "formula/objects/exprbracketed.h"

#include "formula/objects/exprdump.h"
#include "formula/objects/layoutmetrics.h"

namespace qv {

using namespace metrics;

TExprBracketed::TExprBracketed(TExprClass *ASon, TExprBracket LeftBracket, TExprBracket RightBracket)
    : TExprChain(ASon), Left(LeftBracket), Right(RightBracket)
{
}

bool TExprBracketed::BracketsVisible()
{
    return true;
}

void TExprBracketed::RemoveBrackets()
{
    Left = ebNone;
    Right = ebNone;
    // Marks size and cap offsets stale so the next measurement drops the bracket cells.
    ToChange |= tcWidth | tcHeight | tcCapDX | tcCapDY;
}

bool TExprBracketed::Shown()
{
    return BracketsVisible() && (Left != ebNone || Right != ebNone);
}

bool TExprBracketed::VisibleFigure()
{
    return BracketsVisible() && (Left == ebFigure || Right == ebFigure);
}

int TExprBracketed::CellWidth(TExprBracket kind)
{
    // A round bracket's cell depends on the box height, which never depends on the width.
    return kind == ebRound ? BracketCellWidth(kind, Height(), WX) : BracketCellWidth(kind, 0, WX);
}

int TExprBracketed::FTType()
{
    // The object counts as a bracketed factor only with both brackets present and visible; a
    // one-sided or hidden pair falls back to the chain's own flags.
    if (BracketsVisible() && Left != ebNone && Right != ebNone) {
        const int flags = ftAfterFactor | ftBeforeFactor | ftBrackets;
        return Left == ebRound && Right == ebRound ? flags | ftRoundPair : flags;
    }
    return TExprChain::FTType();
}

int TExprBracketed::CalcWidth()
{
    long long w = TExprChain::CalcWidth();
    if (BracketsVisible())
        w += (long long)CellWidth(Left) + CellWidth(Right);
    return SatInt(w);
}

int TExprBracketed::CalcHeight()
{
    long long h = (long long)TExprChain::CalcHeight() + 2LL * kBracketPadRows * WY;
    // With a curly brace, the height is adjusted so that H - WY is even: h = 21 with WY = 2 gives
    // 19, which is odd, so h becomes 22.
    if (VisibleFigure() && (h - WY) % 2 != 0)
        ++h;
    return SatInt(h);
}

int TExprBracketed::CalcMidLine(bool Down)
{
    if (!Down)
        return SatInt((long long)TExprChain::CalcMidLine(false) + (long long)kBracketPadRows * WY);
    // The parity of the lower part is tested on its own, not through the height.
    long long d = (long long)TExprChain::CalcMidLine(true) - (long long)kBracketPadRows * WY;
    // For example, d = 9 with WY = 2 gives 7, which is odd, so d becomes 8.
    if (VisibleFigure() && (d - WY) % 2 != 0)
        --d;
    return SatInt(d);
}

int TExprBracketed::CalcCapDY()
{
    // Visible brackets zero the cap offsets that the chain would otherwise report.
    return Shown() ? 0 : TExprChain::CalcCapDY();
}

void TExprBracketed::CalcCapDX(int &DXLeft, int &DXRight)
{
    if (Shown()) {
        DXLeft = 0;
        DXRight = 0;
        return;
    }
    TExprChain::CalcCapDX(DXLeft, DXRight);
}

void TExprBracketed::Paint(int X, int Y)
{
    if (!Shown()) {
        TExprChain::Paint(X, Y);
        return;
    }
    const int H = Height();
    const long long L = CellWidth(Left);
    // The right cell starts past the left cell and the bare chain width; CalcWidth is not used
    // because it already includes both brackets.
    const long long R = (long long)X + L + TExprChain::CalcWidth();
    SetPenAndBrush();
    FillOutline(*FCanvas, BracketOutline(Left, false, X, Y, H, WX, WY));
    TExprChain::Paint(SatInt(X + L), Y);
    SetPenAndBrush();
    FillOutline(*FCanvas, BracketOutline(Right, true, SatInt(R), Y, H, WX, WY));
}

QString TExprBracketed::Dump()
{
    return DumpBracketed(QStringLiteral("Bracketed"));
}

QString TExprBracketed::DumpBracketed(const QString &name)
{
    // Kinds as the BRACKETS keyword writes them, "0" for none.
    static const char16_t left[] = {u'0', u'(', u'[', u'{', u'|'};
    static const char16_t right[] = {u'0', u')', u']', u'}', u'|'};
    // The indices rely on the enum order ebNone, ebRound, ebSquare, ebFigure, ebModule; a round
    // left bracket with a square right one gives "[(]]".
    const QString kinds = Shown() ? u'[' + QString(QChar(left[Left])) + QChar(right[Right]) + u']' : QString();
    return name + kinds + DumpGroup(Son());
}

} // namespace qv
