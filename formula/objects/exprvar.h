#pragma once
// A variable: text shown in the formula's own style, with script positions and accent shifts
// adjusted for the slant of its first and last letters.

#include "formula/objects/exprsimple.h"

namespace qv {

class TExprVar : public TExprSimple {
public:
    using TExprSimple::TExprSimple;
    QString Dump() override;

protected:
    int CalcPowerXPos() override;
    int CalcIndexXPos() override;
    void CalcCapDX(int &DXLeft, int &DXRight) override;
};

} // namespace qv
