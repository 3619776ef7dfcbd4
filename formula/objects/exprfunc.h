#pragma once
// A function application whose head is made from a name: a one-character name is a variable
// (f(x)), any other name, the empty one too, a function name (sin x).

#include "formula/objects/exprcommonfunc.h"

#include <QString>

namespace qv {

class TExprFunc : public TExprCommonFunc {
public:
    TExprFunc(const QString &FuncName, TExprClass *ADaughter);
    QString Dump() override;
};

} // namespace qv
