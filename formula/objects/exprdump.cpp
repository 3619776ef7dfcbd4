#include "formula/objects/exprdump.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/exprasterix.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprbase.h"
#include "formula/objects/exprcap.h"
#include "formula/objects/exprcase.h"
#include "formula/objects/exprcirc.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprempty.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/exprfunc.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprintegral.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/exprmatrix.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprprod.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprroot.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstand.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprsumma.h"
#include "formula/objects/exprvar.h"

namespace qv {

namespace {

QString Quoted(const QString &s)
{
    return u'"' + s + u'"';
}

QString Code(char16_t c)
{
    if (c < 32 || QChar::isSurrogate(c))
        return u'#' + QString::number(c);
    return Quoted(QString(QChar(c)));
}

QString Group(TExprClass *row)
{
    return u'(' + DumpExpr(row) + u')';
}

QString BracketText(TExprBracketed *b)
{
    static const char16_t left[] = {u'0', u'(', u'[', u'{', u'|'};
    static const char16_t right[] = {u'0', u')', u']', u'}', u'|'};
    const TExprBracket l = b->LeftBracket();
    const TExprBracket r = b->RightBracket();
    if (!b->BracketsVisible() || (l == ebNone && r == ebNone))
        return {};
    return u'[' + QString(QChar(left[l])) + QChar(right[r]) + u']';
}

QString Twins(TExprTwinParent *t)
{
    QString s = Group(t->Son());
    if (t->Twin1())
        s += u'_' + Group(t->Twin1());
    if (t->Twin2())
        s += u'^' + Group(t->Twin2());
    return s;
}

QString Bracketed(TExprBracketed *b)
{
    QString name = QStringLiteral("Bracketed");
    if (dynamic_cast<TExprRound *>(b))
        name = QStringLiteral("Round");
    else if (dynamic_cast<TExprArgument *>(b))
        name = QStringLiteral("Argument");
    else if (dynamic_cast<TExprBase *>(b))
        name = QStringLiteral("Base");
    return name + BracketText(b) + Group(b->Son());
}

QString NumberText(TExprNumber *n)
{
    const QString shown = n->Exponent().isEmpty() ? n->Mantissa() : n->Mantissa() + u'E' + n->Exponent();
    return (dynamic_cast<TExprExpNumber *>(n) ? QStringLiteral("ExpNumber ") : QStringLiteral("Number ")) +
           Quoted(shown);
}

QString Symbol(TExprExtSymbol *s)
{
    if (dynamic_cast<TExprPlank *>(s))
        return QStringLiteral("Plank");
    if (dynamic_cast<TExprLambda *>(s))
        return QStringLiteral("Lambda");
    if (dynamic_cast<TExprNabla *>(s))
        return QStringLiteral("Nabla");
    if (dynamic_cast<TExprComma *>(s))
        return QStringLiteral("Comma");
    if (dynamic_cast<TExprSign *>(s))
        return QStringLiteral("Sign ") + Code(s->Symbol);
    return QStringLiteral("Sym ") + Code(s->Symbol);
}

QString Text(TExprSimple *t)
{
    if (dynamic_cast<TExprAsterix *>(t))
        return QStringLiteral("Asterix");
    if (dynamic_cast<TExprFuncName *>(t))
        return QStringLiteral("FuncName ") + Quoted(t->S);
    if (dynamic_cast<TExprVar *>(t))
        return QStringLiteral("Var ") + Quoted(t->S);
    return QStringLiteral("Simple ") + Quoted(t->S);
}

QString CapStyle(TExprCap *c)
{
    static const char *names[] = {"points", "vector", "cap", "tilde", "line"};
    QString s = QLatin1StringView(names[c->Style]);
    if (c->Style == ecPoints)
        s += u' ' + QString::number(c->N);
    return u'[' + s + u']';
}

QString BigOperator(TExprGroupOp *g)
{
    if (auto *i = dynamic_cast<TExprIntegral *>(g))
        return QStringLiteral("Integral[") + QString::number(i->K) + u']' + Twins(g);
    if (dynamic_cast<TExprSumma *>(g))
        return QStringLiteral("Summa") + Twins(g);
    if (dynamic_cast<TExprProd *>(g))
        return QStringLiteral("Prod") + Twins(g);
    return QStringLiteral("Circ") + Twins(g);
}

QString BigParent(TExprBigParent *p)
{
    const QString children = Group(p->Son()) + (p->Daughter() ? Group(p->Daughter()) : QString());
    if (dynamic_cast<TExprRatio *>(p))
        return QStringLiteral("Ratio") + children;
    if (dynamic_cast<TExprRoot *>(p))
        return QStringLiteral("Root") + children;
    if (dynamic_cast<TExprAtValue *>(p))
        return QStringLiteral("AtValue") + children;
    if (dynamic_cast<TExprFunc *>(p))
        return QStringLiteral("Func") + children;
    if (dynamic_cast<TExprCommonFunc *>(p))
        return QStringLiteral("CommonFunc") + children;
    return QStringLiteral("BigParent") + children;
}

QString Parent(TExprParent *p)
{
    if (auto *b = dynamic_cast<TExprBracketed *>(p))
        return Bracketed(b);
    if (dynamic_cast<TExprChain *>(p))
        return QStringLiteral("Chain") + Group(p->Son());
    if (auto *g = dynamic_cast<TExprGroupOp *>(p))
        return BigOperator(g);
    if (auto *t = dynamic_cast<TExprTwinParent *>(p))
        return (dynamic_cast<TExprIndex *>(p) ? QStringLiteral("Index") : QStringLiteral("TwinParent")) + Twins(t);
    if (auto *b = dynamic_cast<TExprBigParent *>(p))
        return BigParent(b);
    if (dynamic_cast<TExprLim *>(p))
        return QStringLiteral("Lim") + Group(p->Son());
    if (auto *c = dynamic_cast<TExprCap *>(p))
        return QStringLiteral("Cap") + CapStyle(c) + Group(p->Son());
    if (auto *s = dynamic_cast<TExprStand *>(p)) {
        static const char *aligns[] = {"left", "center", "right"};
        return QStringLiteral("Stand[") + QLatin1StringView(aligns[s->Alg]) + u']' + Group(p->Son());
    }
    if (auto *m = dynamic_cast<TExprMatrix *>(p))
        return QStringLiteral("Matrix[%1x%2]").arg(m->HS).arg(m->VS) + Group(p->Son());
    if (dynamic_cast<TExprCase *>(p))
        return QStringLiteral("Case") + Group(p->Son());
    return QStringLiteral("Parent") + Group(p->Son());
}

QString DumpOne(TExprClass *o)
{
    if (auto *p = dynamic_cast<TExprParent *>(o))
        return Parent(p);
    if (auto *t = dynamic_cast<TExprSimple *>(o))
        return Text(t);
    if (auto *n = dynamic_cast<TExprNumber *>(o))
        return NumberText(n);
    if (auto *s = dynamic_cast<TExprExtSymbol *>(o))
        return Symbol(s);
    if (auto *s = dynamic_cast<TExprSpace *>(o))
        return QStringLiteral("Space ") + QString::number(s->N);
    if (auto *s = dynamic_cast<TExprStrokes *>(o))
        return QStringLiteral("Strokes ") + QString::number(s->N);
    if (dynamic_cast<TExprEmpty *>(o))
        return QStringLiteral("Empty");
    return QStringLiteral("Class");
}

} // namespace

QString DumpExpr(TExprClass *row)
{
    QString s;
    for (TExprClass *o = row; o; o = o->Next()) {
        if (!s.isEmpty())
            s += QStringLiteral(", ");
        s += DumpOne(o);
    }
    return s;
}

} // namespace qv
