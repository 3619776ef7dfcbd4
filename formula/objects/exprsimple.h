#pragma once
// A run of upright text. Its box takes in ink that overhangs the advance width on either side.
// An empty text is as high as the font's cell, 0 wide, with no bearing correction.

#include "formula/objects/exprclass.h"

#include <QString>

namespace qv {

class TExprSimple : public TExprClass {
public:
    explicit TExprSimple(const QString &Expr) : S(Expr) {}

    QString S;
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcCapDY() override;

    // Side bearings of the first and last character in the selected font; 0 when the canvas has
    // none for it (a missing character) or the text is empty.
    int LeftBearing();
    int RightBearing();
    char16_t First() const { return S.isEmpty() ? 0 : S.front().unicode(); }
    char16_t Last() const { return S.isEmpty() ? 0 : S.back().unicode(); }
};

} // namespace qv
