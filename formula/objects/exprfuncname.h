#pragma once
// A function's name, upright; an argument after it needs no brackets of its own.

#include "formula/objects/exprsimple.h"

namespace qv {

class TExprFuncName : public TExprSimple {
public:
    using TExprSimple::TExprSimple;

    bool ArgNeedBrackets() override { return false; }
};

} // namespace qv
