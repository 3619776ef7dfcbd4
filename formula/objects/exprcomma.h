#pragma once
// The comma of a list: the glyph ",", which splits a function argument and never limits an
// accent over its row.

#include "formula/objects/exprextsymbol.h"
#include "formula/objects/exprmetrics.h"

namespace qv {

class TExprComma : public TExprExtSymbol {
public:
    TExprComma() : TExprExtSymbol(u',') {}

    bool SplitsArgument() override { return true; }
    QString Dump() override { return QStringLiteral("Comma"); }

protected:
    int CalcCapDY() override { return metrics::kNoInkCapDY; }
};

} // namespace qv
