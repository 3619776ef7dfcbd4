#pragma once
// A horizontal space of N rule widths (negative: the row moves back). Nothing is drawn.

#include "formula/objects/exprclass.h"

namespace qv {

class TExprSpace : public TExprClass {
public:
    explicit TExprSpace(int Space) : N(Space) {}

    QString Dump() override { return QStringLiteral("Space ") + QString::number(N); }

    int N;

protected:
    int CalcWidth() override { return SatInt((long long)N * WX); }
};

} // namespace qv
