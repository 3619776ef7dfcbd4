/*
 * Builds the head from the name. A name of exactly one UTF-16 unit becomes a TExprVar; any other
 * name, the empty one too, becomes a TExprFuncName.
 */
#include "formula/objects/exprfunc.h"

#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprvar.h"

namespace qv {

TExprFunc::TExprFunc(const QString &FuncName, TExprClass *ADaughter) : TExprCommonFunc(nullptr, ADaughter)
{
    if (FuncName.size() == 1)
        SetSon(new TExprVar(FuncName));
    else
        SetSon(new TExprFuncName(FuncName));
}

QString TExprFunc::Dump()
{
    return QStringLiteral("Func") + DumpChildren();
}

} // namespace qv
