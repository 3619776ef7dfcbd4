// Random formula trees with hostile contents (extreme counts and numbers, lone surrogates,
// codes missing from the font) are built, given colour, font and canvas, measured, drawn,
// changed and freed. Run under the sanitizers, this catches leaks, overflows and reads out of
// range; here it only checks that every step completes.

#include "guiapp.h"
#include "formula/objects/exprasterix.h"
#include "formula/objects/exprbigparent.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprempty.h"
#include "formula/objects/exprexpnumber.h"
#include "formula/objects/exprfuncname.h"
#include "formula/objects/exprlambda.h"
#include "formula/objects/exprnabla.h"
#include "formula/objects/exprplank.h"
#include "formula/objects/exprsign.h"
#include "formula/objects/exprspace.h"
#include "formula/objects/exprstrokes.h"
#include "formula/objects/exprvar.h"
#include "platform/canvas/fakecanvas.h"
#include "platform/canvas/imagecanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>

using namespace qv;

namespace {

// Builds random formula rows from one seeded generator, so a seed always gives the same tree;
// every draw advances m_rng, so changing the order of calls changes the trees built for every
// seed.
class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : m_rng(seed) {}

    // Returns a uniform value in [0, n-1], so n must be at least 1; Pick(2) is a coin flip.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    int AnyInt()
    {
        static const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -3, -1, 0, 1, 2, 7, 1000000, INT_MAX - 1, INT_MAX};
        // Half the time one of the listed extremes, otherwise a small value in [-50, 50], so
        // ordinary and boundary sizes both occur.
        return Pick(2) ? extremes[Pick(std::size(extremes))] : std::uniform_int_distribution<int>(-50, 50)(m_rng);
    }

    long double AnyNumber()
    {
        using L = std::numeric_limits<long double>;
        static const long double extremes[] = {0, -0.0L, 1, -1, 0.5L, 1E20L, 1E-20L, L::max(), L::lowest(),
                                               L::denorm_min(), L::min(), L::infinity(), -L::infinity(),
                                               L::quiet_NaN(), 999999999999999.5L, 0.00001L, 9.9999999999999999E17L};
        if (Pick(2))
            return extremes[Pick(std::size(extremes))];
        // The other half is a uniform double in ±1e6, widened to long double.
        return std::uniform_real_distribution<double>(-1e6, 1e6)(m_rng);
    }

    char16_t AnyCode()
    {
        static const char16_t codes[] = {0, 1, 5, 6, 7, 10, 11, 12, 31, u'+', 0x2212, 0x2026, 0x2202, 913, 930,
                                         962, 0xD800, 0xDFFF, 0xE000, 0xFFFF, u'_', u'f', u'W'};
        // Half the time one of the listed codes, otherwise any 16-bit unit at all.
        return Pick(2) ? codes[Pick(std::size(codes))] : (char16_t)Pick(0x10000);
    }

    QString AnyText()
    {
        QString s;
        // Pick(5) gives 0 to 4 units, so one text in five is empty.
        const int n = Pick(5);
        for (int i = 0; i < n; ++i)
            s += QChar(AnyCode());
        return s;
    }

    TExprClass *Atom()
    {
        // Cases 0 to 13 come one time in sixteen each; the default takes 14 and 15, so TExprSign
        // comes twice as often.
        switch (Pick(16)) {
        case 0: return new TExprSimple(AnyText());
        case 1: return new TExprVar(AnyText());
        case 2: return new TExprFuncName(AnyText());
        case 3: return new TExprAsterix;
        case 4: return new TExprNumber(AnyNumber(), Pick(2));
        case 5: return new TExprExpNumber(AnyNumber(), AnyInt(), AnyInt(), AnyInt());
        case 6: return new TExprSpace(AnyInt());
        case 7: return new TExprStrokes(AnyInt());
        case 8: return new TExprEmpty;
        case 9: return new TExprExtSymbol(AnyCode());
        case 10: return new TExprPlank;
        case 11: return new TExprLambda;
        case 12: return new TExprNabla;
        case 13: return new TExprComma;
        default: return new TExprSign(AnyCode());
        }
    }

    TExprClass *Row(int depth)
    {
        TExprClass *first = Node(depth);
        const int n = Pick(5);
        for (int i = 0; i < n; ++i) {
            // Grows the row in two ways, through AddNext on the first node or through SetNext on
            // the current tail, so both calls are exercised.
            if (Pick(2))
                first->AddNext(Node(depth));
            else
                Last(first)->SetNext(Node(depth));
        }
        return first;
    }

    TExprClass *Node(int depth)
    {
        // Depth 0 always gives an atom, and otherwise one node in three is an atom, so nesting
        // stops at the depth Row was given.
        if (depth <= 0 || Pick(3) == 0)
            return Atom();
        switch (Pick(3)) {
        case 0: return new TExprChain(Row(depth - 1));
        // One time in four the bracket is built around nullptr, to cover an empty son; the big
        // parent's second row gets the same chance.
        case 1: return new TExprParent(Pick(4) ? Row(depth - 1) : nullptr);
        default: return new TExprBigParent(Row(depth - 1), Pick(4) ? Row(depth - 1) : nullptr);
        }
    }

    static TExprClass *Last(TExprClass *o)
    {
        // Follows Next links to the tail; o must not be null.
        while (o->Next())
            o = o->Next();
        return o;
    }

private:
    std::mt19937 m_rng;
};

// Every object of the tree, parents before children.
void Collect(TExprClass *row, QVector<TExprClass *> &out)
{
    for (TExprClass *o = row; o; o = o->Next()) {
        out.push_back(o);
        // Descends into Son for TExprParent and into Daughter for TExprBigParent, after adding the
        // object itself.
        if (auto *p = dynamic_cast<TExprParent *>(o))
            Collect(p->Son(), out);
        if (auto *b = dynamic_cast<TExprBigParent *>(o))
            Collect(b->Daughter(), out);
    }
}

long long MeasureAll(TExprClass *root)
{
    QVector<TExprClass *> all;
    Collect(root, all);
    long long sum = 0;
    for (TExprClass *o : all) {
        // Added as long long so that extreme int metrics summed over many objects cannot overflow
        // int.
        sum += (long long)o->Width() + o->Height() + o->MidLineUp() + o->MidLineDn() + o->PowerXPos()
            + o->PowerYPos() + o->IndexXPos() + o->IndexYPos() + o->CapDY() + o->CapDXLeft() + o->CapDXRight()
            + o->FTType() + o->SplitsArgument() + o->ArgNeedBrackets();
    }
    return sum;
}

void Exercise(TreeMaker &make, TCanvas &canvas, bool extremeCoordinates)
{
    // The unique_ptr deletes the root chain when Exercise returns, whether the cut rest was put
    // back or freed.
    std::unique_ptr<TExprChain> root(new TExprChain(make.Row(5)));
    MeasureAll(root.get()); // no canvas yet: stored values only
    root->SetColor(make.Pick(2) ? clNone : TColor(make.Pick(1 << 24)));
    root->Font().SetStyle(TFontStyles(make.Pick(16)));
    root->SetCanvas(&canvas);
    // Two times in three the size is 1 to 99; otherwise AnyInt() % 200, which lies in -199..199
    // and can be zero or negative.
    root->Font().SetSize(make.Pick(3) ? 1 + make.Pick(99) : make.AnyInt() % 200);
    MeasureAll(root.get());
    // Extreme ints when asked for, else -100..299, around the 300 x 200 image.
    auto coordinate = [&] { return extremeCoordinates ? make.AnyInt() : make.Pick(400) - 100; };
    root->Draw(coordinate(), coordinate(), TExprHorAlign(make.Pick(3)), TExprVertAlign(make.Pick(3)));

    // Rearrange: cut a row somewhere and put it back at its end, or free it.
    QVector<TExprClass *> all;
    Collect(root.get(), all);
    // The root itself is always collected, so all is never empty and Pick gets n of at least 1.
    TExprClass *cutAt = all[make.Pick(all.size())];
    // A null result means nothing followed cutAt; otherwise the rest is either reattached or freed
    // with FreeRow.
    if (TExprClass *rest = cutAt->CutOff()) {
        if (make.Pick(2))
            cutAt->AddNext(rest);
        else
            TExprClass::FreeRow(rest);
    }
    root->Font().SetSize(1 + make.Pick(72));
    root->Draw(coordinate(), coordinate(), ehLeft, evTop);
    // Measuring and drawing again with no canvas checks that the tree still answers once the
    // canvas is gone.
    root->SetCanvas(nullptr);
    MeasureAll(root.get());
    root->Draw(0, 0, ehLeft, evTop);
}

TEST(RandomTrees, BuildMeasureDrawAndFreeOnTheFakeCanvas)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        TreeMaker make(seed);
        FakeCanvas canvas;
        // Each of the 300 seeds gets a fresh fake canvas and extreme coordinates.
        Exercise(make, canvas, true);
    }
}

TEST(RandomTrees, BuildMeasureDrawAndFreeOnThePainterCanvas)
{
    test::EnsureGuiApplication();
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (unsigned seed = 1000; seed < 1040; ++seed) {
        TreeMaker make(seed);
        ImageCanvas canvas(&image);
        // All 40 canvases draw into the one shared image; the Pick(2) here takes one draw from the
        // seed's generator before the tree is built.
        Exercise(make, canvas, make.Pick(2));
    }
}

} // namespace
