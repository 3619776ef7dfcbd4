#pragma once
// A function's name, upright; an argument after it needs no brackets of its own.

#include "formula/objects/exprdump.h"
#include "formula/objects/exprsimple.h"

namespace qv {

class TExprFuncName : public TExprSimple {
public:
    using TExprSimple::TExprSimple;

    bool ArgNeedBrackets() override { return false; }
    QString Dump() override { return QStringLiteral("FuncName ") + DumpQuoted(S); }
};

} // namespace qv
