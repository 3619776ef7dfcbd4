#pragma once
// The base of a power or an index: in round brackets exactly when it has more than one member,
// so (a+b)² shows them and x² does not.

#include "formula/objects/exprbracketed.h"

namespace qv {

class TExprBase : public TExprBracketed {
public:
    explicit TExprBase(TExprClass *ASon) : TExprBracketed(ASon, ebRound, ebRound) {}

    bool BracketsVisible() override { return FSon && FSon->Next(); }
    QString Dump() override { return DumpBracketed(QStringLiteral("Base")); }
};

} // namespace qv
