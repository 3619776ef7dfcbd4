#pragma once
// A run of N prime strokes, as in f''. Each stroke is a wedge; a count from the formula text
// that is far too large still paints only the wedges inside the canvas's clip box.

#include "formula/objects/exprclass.h"

namespace qv {

class TExprStrokes : public TExprClass {
public:
    explicit TExprStrokes(int Strokes) : N(Strokes) {}

    QString Dump() override;

    int N;

protected:
    void Paint(int X, int Y) override;
    int CalcWidth() override;
    int CalcHeight() override;
};

} // namespace qv
