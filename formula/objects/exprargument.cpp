/*
 * Decides afresh at each measurement whether the argument's round brackets show: forced by the
 * text, asked for by a TExprCommonFunc parent, or needed because a member splits the argument.
 */
#include "formula/objects/exprargument.h"

#include "formula/objects/exprcommonfunc.h"

namespace qv {

void TExprArgument::SetBrackets()
{
    ForcedBrackets = true;
    ToChange = tcAll;
}

bool TExprArgument::BracketsVisible()
{
    if (ForcedBrackets)
        return true;
    if (auto *func = dynamic_cast<TExprCommonFunc *>(FParent); func && func->ArgumentNeedBrackets())
        return true;
    for (TExprClass *s = FSon; s; s = s->Next()) {
        if (s->SplitsArgument())
            return true;
    }
    return false;
}

QString TExprArgument::Dump()
{
    return DumpBracketed(QStringLiteral("Argument"));
}

} // namespace qv
