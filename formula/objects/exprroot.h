#pragma once
// A radical: the son (radicand) under a sign drawn as one filled polygon, the daughter an
// optional degree shown at 0.7 of the font height in the crook of the sign. A degree too large
// for the crook moves the sign and the radicand right and down by what does not fit.
// The sign's foot reaches one row below the box, as the sign has always been drawn.

#include "formula/objects/exprbigparent.h"

#include <QPoint>
#include <QVector>

namespace qv {

class TExprRoot : public TExprBigParent {
public:
    TExprRoot(TExprClass *ASon, TExprClass *ADaughter);
    QString Dump() override;

protected:
    void DaughterFontChanged() override;
    void DaughterCanvasChanged() override;
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
    int CalcMidLine(bool Down) override;

private:
    // About the width of the rising stroke: half the radicand's height and a rule.
    long long Rise();
    // How far a degree moves the sign right (dx) and down (dy).
    long long DegreeShiftX();
    long long DegreeShiftY();
    // The twelve points of the sign for a box at (X, Y), before the degree's shift.
    QVector<QPoint> Sign(long long X, long long Y);
};

} // namespace qv
