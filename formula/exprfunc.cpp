/*
 * Builds a function application over the daughter argument: a one-character name becomes a
 * variable head, and a longer one becomes a function-name head.
 */
#include "formula/exprfunc.h"

#include "formula/exprfuncname.h"
#include "formula/exprvar.h"

namespace qv {

TExprFunc::TExprFunc(const QString &FuncName, TExprClass *ADaughter) : TExprCommonFunc(nullptr, ADaughter)
{
    if (FuncName.size() == 1)
        SetSon(new TExprVar(FuncName));
    else
        SetSon(new TExprFuncName(FuncName));
}

} // namespace qv
