#pragma once
// An operator or relation sign with a margin of 2 WX on each side. Ten signs are drawn by hand
// from glyphs, rectangles and polygons (private codes below 32); every other code prints its
// glyph. Signs never allow a factor to be juxtaposed and never limit an accent.

#include "formula/objects/exprextsymbol.h"

namespace qv {

// Private codes of the hand-drawn signs.
inline constexpr char16_t signMuchLess = 1;     // ≪
inline constexpr char16_t signMuchGreater = 2;  // ≫
inline constexpr char16_t signLessSim = 3;      // ≲
inline constexpr char16_t signGreaterSim = 4;   // ≳
inline constexpr char16_t signPlusMinus = 5;    // ±
inline constexpr char16_t signMinusPlus = 6;    // ∓
inline constexpr char16_t signSimEqual = 7;     // ≃, typed "=~"
inline constexpr char16_t signParallel = 10;    // ∥
inline constexpr char16_t signPerpendicular = 11; // ⊥
inline constexpr char16_t signAngle = 12;       // ∠
inline constexpr char16_t signPlus = u'+';
inline constexpr char16_t signMinus = 0x2212;

class TExprSign : public TExprExtSymbol {
public:
    using TExprExtSymbol::TExprExtSymbol;

    bool SplitsArgument() override;
    int FTType() override;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcCapDY() override;

private:
    int InnerWidth();
    // The width of "_" made to share WX's parity, so the stem of ⊥ sits exactly in the middle.
    int PerpendicularWidth();
    void PaintPlusWithBar(long long x0, int Y, bool barBelow);
    void PaintPerpendicularOrAngle(int X, int Y);
    void Text(long long x, long long y, const QString &s);
    void Rect(long long x1, long long y1, long long x2, long long y2);
};

} // namespace qv
