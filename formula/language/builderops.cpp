/*
 * Carries out the parser's joining actions on rows of expression objects that are linked through
 * Next and held by ExprRow pointers. The FTType bits ftBeforeFactor and ftAfterFactor decide where
 * two objects may stand side by side with no sign. dynamic_cast picks what a script or accent
 * attaches to. Objects change owner through release, CutOff and CutOffSon.
 */
#include "formula/language/builderops.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/exprcommonfunc.h"
#include "formula/objects/exprgroupop.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/exprnumber.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprroot.h"
#include "formula/objects/exprroundbracketed.h"
#include "formula/objects/exprsign.h"
#include "formula/language/incorrectexpr.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr char16_t kMiddleDot = 183;

// True when the object may stand right after another one with no sign between them.
bool MayFollow(TExprClass *o)
{
    return o->FTType() & ftAfterFactor;
}

bool MayBeFollowed(TExprClass *o)
{
    return o->FTType() & ftBeforeFactor;
}

// Twin 1 is the subscript and twin 2 the superscript, matching the argument order of the
// TExprIndex constructor below.
TExprClass *Script(const TExprIndex *index, int twin)
{
    return twin == 1 ? index->Twin1() : index->Twin2();
}

// Tries four places in turn. First, a function whose head is an index with that script free takes
// it on the head. Next, a function with a plain head has that head wrapped in a new index. Next,
// an index with the script free takes it directly. Otherwise a new index is built over ScriptBase
// of the whole row. Example: f(x)^2 puts 2 on f; a further ^3 finds f's superscript taken, so
// f²(x) becomes the base of a new index.
ExprRow AddScript(ExprRow Base, ExprRow script, int twin)
{
    // A twin measures one object, so a script of several becomes one chain.
    script = ChainIfSeveral(std::move(script));
    if (auto *func = dynamic_cast<TExprCommonFunc *>(Base.get())) {
        auto *head = dynamic_cast<TExprIndex *>(func->Son());
        if (head && !Script(head, twin)) {
            head->SetTwin(twin, script.release());
            return Base;
        }
        if (!head) {
            TExprClass *name = func->CutOffSon();
            TExprClass *s = script.release();
            func->SetSon(new TExprIndex(name, twin == 1 ? s : nullptr, twin == 2 ? s : nullptr));
            return Base;
        }
    }
    if (auto *index = dynamic_cast<TExprIndex *>(Base.get()); index && !Script(index, twin)) {
        index->SetTwin(twin, script.release());
        return Base;
    }
    TExprClass *s = script.release();
    return std::make_unique<TExprIndex>(ScriptBase(std::move(Base)).release(), twin == 1 ? s : nullptr,
                                        twin == 2 ? s : nullptr);
}

} // namespace

ExprRow ScriptBase(ExprRow Base)
{
    if (!HasSeveral(Base.get()))
        return Base;
    return std::make_unique<TExprBracketed>(Base.release(), ebRound, ebRound);
}

// The clamp is done in 64 bits before narrowing to int, so a huge count cannot wrap. For example,
// 150 primes give 100 and -5000 space units give -1000.
int ClampRepeatCount(qint64 n)
{
    return int(std::clamp<qint64>(n, -kMaxRepeatCount, kMaxRepeatCount));
}

int ClampSpaceUnits(qint64 n)
{
    return int(std::clamp<qint64>(n, -kMaxSpaceUnits, kMaxSpaceUnits));
}

void MultiplyInto(ExprRow &Product, ExprRow Factor, int Position)
{
    // An empty product simply takes the factor.
    if (!Product) {
        Product = std::move(Factor);
        return;
    }
    TExprClass *First = Product.get();
    TExprClass *L = LastOf(First);
    TExprClass *F1 = Factor.get();
    TExprClass *FL = LastOf(F1);
    // The product's last object may be followed and the factor's first may follow, so the factor
    // is appended; 2*x becomes 2x.
    if (MayBeFollowed(L) && MayFollow(F1)) {
        Append(Product, std::move(Factor));
        return;
    }
    // Otherwise, the product is linked after the factor's last object, so the factor comes first.
    if (MayBeFollowed(FL) && MayFollow(First)) {
        FL->SetNext(Product.release());
        Product = std::move(Factor);
        return;
    }
    // The factor's last number meets the product's first number. Their product replaces the
    // factor's number, the product's tail is relinked after it, and the old first number is freed
    // when Product is reassigned. Trace 2x then *3: 6 is stored, x follows it, giving 6x.
    auto *front = dynamic_cast<TExprNumber *>(First);
    auto *back = dynamic_cast<TExprNumber *>(FL);
    if (front && back) {
        const long double value = back->Number() * front->Number();
        // An infinite product is reported at Position rather than kept.
        if (!std::isfinite(value))
            throw EIncorrectExpr(exprtext::numberTooLarge, Position);
        back->SetNumber(value);
        FL->SetNext(First->CutOff());
        Product = std::move(Factor);
        return;
    }
    // The product's first adjacent pair E, E->Next() that is itself a juxtaposition is split. The
    // factor goes between the two, and the cut-off rest is relinked after the factor's last
    // object.
    if (MayFollow(F1) && MayBeFollowed(FL)) {
        for (TExprClass *E = First; E->Next(); E = E->Next()) {
            if (MayBeFollowed(E) && MayFollow(E->Next())) {
                FL->SetNext(E->CutOff());
                E->SetNext(Factor.release());
                return;
            }
        }
    }
    // No side-by-side placement was possible, so the factor joins after a middle-dot sign.
    Append(Product, std::make_unique<TExprSign>(kMiddleDot));
    Append(Product, std::move(Factor));
}

ExprRow AddSuperscript(ExprRow Base, ExprRow Sup)
{
    return AddScript(std::move(Base), std::move(Sup), 2);
}

ExprRow AddSubscript(ExprRow Base, ExprRow Sub)
{
    return AddScript(std::move(Base), std::move(Sub), 1);
}

// A function recurses into its head, so the accent lands on the name. An index with no superscript
// gets the accent over its base alone, which leaves a subscript outside: x_1 gets the arrow over
// x. Anything else is accented as one object.
ExprRow AddCap(ExprRow Base, TExprCapStyle CapStyle, int Count)
{
    if (auto *func = dynamic_cast<TExprCommonFunc *>(Base.get())) {
        ExprRow head(func->CutOffSon());
        func->SetSon(AddCap(std::move(head), CapStyle, Count).release());
        return Base;
    }
    if (auto *index = dynamic_cast<TExprIndex *>(Base.get()); index && !index->Twin2()) {
        TExprClass *son = index->CutOffSon();
        index->SetSon(new TExprCap(son, CapStyle, Count));
        return Base;
    }
    return std::make_unique<TExprCap>(ChainIfSeveral(std::move(Base)).release(), CapStyle, Count);
}

// The chain's following objects are cut off first and hung after the new bracket, so the row keeps
// its tail while the chain's son row moves inside round brackets.
void BracketIfChain(ExprRow &Obj)
{
    auto *chain = dynamic_cast<TExprChain *>(Obj.get());
    if (!chain || !HasSeveral(chain->Son()))
        return;
    TExprClass *rest = chain->CutOff();
    TExprClass *row = chain->CutOffSon();
    Obj = std::make_unique<TExprBracketed>(row, ebRound, ebRound);
    Obj->SetNext(rest);
}

// Null and rows of several objects are left alone. For an index, the kind test is replaced: it
// keeps brackets when it has a superscript or when the requested script is taken, so (x_1)_2 keeps
// them and (x_1)^2 does not. A function keeps them only when its head is a limit.
void KeepGroupBrackets(ExprRow &Obj, int twin)
{
    TExprClass *o = Obj.get();
    if (!o || HasSeveral(o))
        return;
    bool keep = dynamic_cast<TExprRatio *>(o) || dynamic_cast<TExprRoot *>(o) || dynamic_cast<TExprGroupOp *>(o) ||
                dynamic_cast<TExprCap *>(o);
    if (auto *index = dynamic_cast<TExprIndex *>(o))
        keep = index->Twin2() || Script(index, twin);
    else if (auto *func = dynamic_cast<TExprCommonFunc *>(o))
        keep = dynamic_cast<TExprLim *>(func->Son());
    if (keep)
        Obj = std::make_unique<TExprBracketed>(Obj.release(), ebRound, ebRound);
}

ExprRow ForcedTreatment(ExprRow Arg, bool Forced)
{
    if (!Forced)
        return Arg;
    if (auto *argument = dynamic_cast<TExprArgument *>(Arg.get())) {
        argument->SetBrackets();
        return Arg;
    }
    return std::make_unique<TExprRound>(Arg.release());
}

// Both bits must be set; a bracket with only one of them keeps its pair.
void RemoveRemovableBrackets(TExprClass *Part)
{
    auto *bracketed = dynamic_cast<TExprBracketed *>(Part);
    if (bracketed && (bracketed->FTType() & (ftRoundPair | ftBrackets)) == (ftRoundPair | ftBrackets))
        bracketed->RemoveBrackets();
}

} // namespace qv
