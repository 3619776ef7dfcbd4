/*
 * Builds the dump text. DumpExpr follows a row through Next() and joins each member's Dump() with
 * ", ".
 */
#include "formula/objects/exprdump.h"

namespace qv {

QString DumpQuoted(const QString &s)
{
    return u'"' + s + u'"';
}

QString DumpCode(char16_t c)
{
    // Control codes and lone surrogates have no printable form alone, so a code of 5 is written as
    // #5.
    if (c < 32 || QChar::isSurrogate(c))
        return u'#' + QString::number(c);
    return DumpQuoted(QString(QChar(c)));
}

QString DumpGroup(TExprClass *row)
{
    return u'(' + DumpExpr(row) + u')';
}

QString DumpExpr(TExprClass *row)
{
    QString s;
    for (TExprClass *o = row; o; o = o->Next()) {
        if (!s.isEmpty())
            s += QStringLiteral(", ");
        s += o->Dump();
    }
    return s;
}

} // namespace qv
