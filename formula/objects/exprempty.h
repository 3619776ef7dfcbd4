#pragma once
// An empty placeholder as high as the text "A" and without width, holding a place under an
// accent or as an empty script base.

#include "formula/objects/exprclass.h"

namespace qv {

class TExprEmpty : public TExprClass {
public:
    QString Dump() override { return QStringLiteral("Empty"); }

protected:
    int CalcHeight() override { return TextHeightOfA(); }
};

} // namespace qv
