#pragma once
// A row in round brackets that always show, as the formula text writes them. Its brackets count
// as visible brackets but never as a pair the builder may take away.

#include "formula/objects/exprbracketed.h"

namespace qv {

class TExprRound : public TExprBracketed {
public:
    explicit TExprRound(TExprClass *ASon) : TExprBracketed(ASon, ebRound, ebRound) {}

    int FTType() override { return ftAfterFactor | ftBeforeFactor | ftBrackets; }
    QString Dump() override { return DumpBracketed(QStringLiteral("Round")); }
};

} // namespace qv
