#pragma once
// The asterisk, written lower than its cell so it sits level with the middle of the letters.

#include "formula/objects/exprsimple.h"

namespace qv {

class TExprAsterix : public TExprSimple {
public:
    TExprAsterix() : TExprSimple(QStringLiteral("*")) {}
    QString Dump() override;

protected:
    void Paint(int X, int Y) override;
};

} // namespace qv
