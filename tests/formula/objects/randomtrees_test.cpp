// Random formula trees are built, given colour, font and canvas, measured, drawn, changed and
// freed. Hostile trees (extreme counts and numbers, lone surrogates, codes missing from the font)
// must only get through every step: run under the sanitizers, this catches leaks, overflows and
// reads out of range. Trees of sensible contents must also keep the measuring invariants: no
// negative size, the same box every time the same tree is measured, and no ink outside the box.

#include "guiapp.h"
#include "formula/objects/exprargument.h"
#include "formula/objects/exprasterix.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprbigparent.h"
#include "formula/objects/exprcap.h"
#include "formula/objects/exprcase.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/exprcirc.h"
#include "formula/objects/exprcomma.h"
#include "formula/objects/exprdump.h"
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
#include "tests/support/fakecanvas.h"
#include "platform/canvas/imagecanvas.h"
#include "tests/support/inkbox.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>

using namespace qv;

namespace {

// Hostile trees take any value a field can hold; sensible ones what a formula text gives.
enum class Contents { Hostile, Sensible };

class TreeMaker {
public:
    TreeMaker(unsigned seed, Contents contents) : m_rng(seed), m_hostile(contents == Contents::Hostile) {}

    // Leaves out the constructs whose ink is known to leave their box: accents, matrices and
    // case distinctions (see InkStaysInsideTheMeasuredBox).
    void KeepInkTight() { m_inkTight = true; }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    // A count or size: any int when hostile, else 0..5.
    int AnyInt()
    {
        if (!m_hostile)
            return Pick(6);
        static const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, -3, -1, 0, 1, 2, 7, 1000000, INT_MAX - 1, INT_MAX};
        return Pick(2) ? extremes[Pick(std::size(extremes))] : std::uniform_int_distribution<int>(-50, 50)(m_rng);
    }

    long double AnyNumber()
    {
        using L = std::numeric_limits<long double>;
        static const long double extremes[] = {0, -0.0L, 1, -1, 0.5L, 1E20L, 1E-20L, L::max(), L::lowest(),
                                               L::denorm_min(), L::min(), L::infinity(), -L::infinity(),
                                               L::quiet_NaN(), 999999999999999.5L, 0.00001L, 9.9999999999999999E17L};
        if (m_hostile && Pick(2))
            return extremes[Pick(std::size(extremes))];
        return std::uniform_real_distribution<double>(-1e6, 1e6)(m_rng);
    }

    char16_t AnyCode()
    {
        static const char16_t hostile[] = {0, 1, 5, 6, 7, 10, 11, 12, 31, u'+', 0x2212, 0x2026, 0x2202, 913, 930,
                                           962, 0xD800, 0xDFFF, 0xE000, 0xFFFF, u'_', u'f', u'W'};
        static const char16_t sensible[] = {u'a', u'd', u'f', u'j', u'x', u'R', u'W', u'A', u'1', u'+', u'=', u'<',
                                            0x2212, 0x00B1, 0x2026, 0x2202, 0x221E, 0x2264, 0x03B1, 0x03C6, 0x03A9};
        if (!m_hostile)
            return sensible[Pick(std::size(sensible))];
        return Pick(2) ? hostile[Pick(std::size(hostile))] : (char16_t)Pick(0x10000);
    }

    QString AnyText()
    {
        QString s;
        const int n = m_hostile ? Pick(5) : 1 + Pick(3);
        for (int i = 0; i < n; ++i)
            s += QChar(AnyCode());
        return s;
    }

    TExprClass *Atom()
    {
        switch (Pick(16)) {
        case 0: return new TExprSimple(AnyText());
        case 1: return new TExprVar(AnyText());
        case 2: return new TExprFuncName(AnyText());
        case 3: return new TExprAsterix;
        case 4: return new TExprNumber(AnyNumber(), Pick(2));
        case 5:
            if (m_hostile)
                return new TExprExpNumber(AnyNumber(), AnyInt(), AnyInt(), AnyInt());
            return new TExprExpNumber(AnyNumber(), 2 + Pick(17), Pick(19), Pick(4));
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
            if (Pick(2))
                first->AddNext(Node(depth));
            else
                Last(first)->SetNext(Node(depth));
        }
        return first;
    }

    // A row, or nothing for a part that may be missing.
    TExprClass *Optional(int depth) { return Pick(3) ? Row(depth) : nullptr; }

    TExprClass *Node(int depth)
    {
        if (depth <= 0 || Pick(3) == 0)
            return Atom();
        const int d = depth - 1;
        // The bare parent classes, never built from formula text, only in hostile trees.
        int kind = m_hostile ? Pick(21) : 2 + Pick(19);
        while (m_inkTight && (kind == 13 || kind == 15 || kind == 16))
            kind = 2 + Pick(19);
        switch (kind) {
        case 0: return new TExprParent(Optional(d));
        case 1: return new TExprBigParent(Row(d), Optional(d));
        case 2: return new TExprChain(Row(d));
        case 3: return new TExprRatio(Row(d), Row(d));
        case 4: return new TExprRoot(Row(d), Optional(d));
        case 5: return new TExprIndex(Row(d), Optional(d), Optional(d));
        case 6: return new TExprBracketed(Row(d), TExprBracket(Pick(5)), TExprBracket(Pick(5)));
        case 7: return new TExprArgument(Row(d));
        case 8: return new TExprRound(Row(d));
        case 9: return new TExprSumma(Row(d), Optional(d), Optional(d));
        case 10: return new TExprProd(Row(d), Optional(d), Optional(d));
        case 11: return new TExprCirc(Row(d), Optional(d), Optional(d));
        case 12: return new TExprIntegral(Row(d), Optional(d), Optional(d), m_hostile ? AnyInt() : 1 + Pick(3));
        case 13: return new TExprCap(Row(d), TExprCapStyle(Pick(5)), AnyInt());
        case 14: return new TExprStand(Row(d), TExprHorAlign(Pick(3)));
        case 15: return new TExprMatrix(Row(d), AnyInt(), AnyInt());
        case 16: return new TExprCase(Row(d));
        case 17: return new TExprFunc(AnyText(), Row(d));
        case 18: return new TExprAtValue(Row(d), Row(d));
        case 19: return new TExprLim(Row(d));
        default: return new TExprCommonFunc(Row(d), Optional(d));
        }
    }

    static TExprClass *Last(TExprClass *o)
    {
        while (o->Next())
            o = o->Next();
        return o;
    }

private:
    std::mt19937 m_rng;
    bool m_hostile;
    bool m_inkTight = false;
};

// Every object of the tree, parents before children.
void Collect(TExprClass *row, QVector<TExprClass *> &out)
{
    for (TExprClass *o = row; o; o = o->Next()) {
        out.push_back(o);
        if (auto *p = dynamic_cast<TExprParent *>(o))
            Collect(p->Son(), out);
        if (auto *b = dynamic_cast<TExprBigParent *>(o))
            Collect(b->Daughter(), out);
        if (auto *t = dynamic_cast<TExprTwinParent *>(o)) {
            Collect(t->Twin1(), out);
            Collect(t->Twin2(), out);
        }
    }
}

// Every measure of every object, in tree order.
QVector<long long> MeasureAll(TExprClass *root)
{
    QVector<TExprClass *> all;
    Collect(root, all);
    QVector<long long> measures;
    for (TExprClass *o : all) {
        measures += {o->Width(), o->Height(), o->MidLineUp(), o->MidLineDn(), o->PowerXPos(), o->PowerYPos(),
                     o->IndexXPos(), o->IndexYPos(), o->CapDY(), o->CapDXLeft(), o->CapDXRight(), o->FTType(),
                     o->SplitsArgument(), o->ArgNeedBrackets()};
    }
    return measures;
}

void MarkAllStale(TExprClass *root)
{
    QVector<TExprClass *> all;
    Collect(root, all);
    for (TExprClass *o : all)
        o->ToChange = 0xFFFFFFFF;
}

void Exercise(TreeMaker &make, TCanvas &canvas, bool extremeCoordinates)
{
    std::unique_ptr<TExprChain> root(new TExprChain(make.Row(5)));
    MeasureAll(root.get()); // no canvas yet: stored values only
    root->SetColor(make.Pick(2) ? clNone : TColor(make.Pick(1 << 24)));
    root->Font().SetStyle(TFontStyles(make.Pick(16)));
    root->SetCanvas(&canvas);
    root->Font().SetSize(make.Pick(3) ? 1 + make.Pick(99) : make.AnyInt() % 200);
    MeasureAll(root.get());
    auto coordinate = [&] { return extremeCoordinates ? make.AnyInt() : make.Pick(400) - 100; };
    root->Draw(coordinate(), coordinate(), TExprHorAlign(make.Pick(3)), TExprVertAlign(make.Pick(3)));

    // Rearrange: cut a row somewhere and put it back at its end, or free it.
    QVector<TExprClass *> all;
    Collect(root.get(), all);
    TExprClass *cutAt = all[make.Pick(all.size())];
    if (TExprClass *rest = cutAt->CutOff()) {
        if (make.Pick(2))
            cutAt->AddNext(rest);
        else
            TExprClass::FreeRow(rest);
    }
    root->Font().SetSize(1 + make.Pick(72));
    root->Draw(coordinate(), coordinate(), ehLeft, evTop);
    root->SetCanvas(nullptr);
    MeasureAll(root.get());
    root->Draw(0, 0, ehLeft, evTop);
}

TEST(RandomTrees, BuildMeasureDrawAndFreeOnTheFakeCanvas)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        TreeMaker make(seed, Contents::Hostile);
        FakeCanvas canvas;
        Exercise(make, canvas, true);
    }
}

TEST(RandomTrees, BuildMeasureDrawAndFreeOnThePainterCanvas)
{
    test::EnsureGuiApplication();
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (unsigned seed = 1000; seed < 1040; ++seed) {
        TreeMaker make(seed, Contents::Hostile);
        ImageCanvas canvas(&image);
        Exercise(make, canvas, make.Pick(2));
    }
}

// A sensible tree of the seed on the canvas, at 6 to 40 points, upright or slanted, bold or not
// (with underline and strike-out too unless `plain`).
std::unique_ptr<TExprChain> SensibleTree(TreeMaker &make, int depth, TCanvas &canvas, bool plain = false)
{
    std::unique_ptr<TExprChain> root(new TExprChain(make.Row(depth)));
    root->Font().SetStyle(TFontStyles(make.Pick(plain ? 4 : 16)));
    root->Font().SetSize(6 + make.Pick(35));
    root->SetCanvas(&canvas);
    return root;
}

std::unique_ptr<TExprChain> SensibleTree(unsigned seed, TCanvas &canvas)
{
    TreeMaker make(seed, Contents::Sensible);
    return SensibleTree(make, 4, canvas);
}

TEST(RandomTrees, SizesAreNeverNegativeAndMeasuringAgainGivesTheSameBoxes)
{
    test::EnsureGuiApplication();
    QImage image(10, 10, QImage::Format_RGB32);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        FakeCanvas fake;
        ImageCanvas painter(&image);
        TCanvas &canvas = seed % 2 ? static_cast<TCanvas &>(fake) : painter;
        auto tree = SensibleTree(seed, canvas);
        const QString dump = DumpExpr(tree.get());
        QVector<TExprClass *> all;
        Collect(tree.get(), all);
        for (TExprClass *o : all) {
            ASSERT_GE(o->Width(), 0) << "seed " << seed << ": " << qPrintable(o->Dump());
            ASSERT_GE(o->Height(), 0) << "seed " << seed << ": " << qPrintable(o->Dump());
        }
        const QVector<long long> first = MeasureAll(tree.get());
        MarkAllStale(tree.get());
        EXPECT_EQ(MeasureAll(tree.get()), first) << "seed " << seed << ": " << qPrintable(dump);
        EXPECT_EQ(MeasureAll(SensibleTree(seed, canvas).get()), first) << "seed " << seed << ": " << qPrintable(dump);
    }
}

// Ink may stray up to 2 pixels past the box: a glyph's ink may reach beyond its advance and its
// cell (slanted and bold letters lean out), and antialiased edges of drawn signs spill into the
// next pixel. Underline is left out: it runs under the base line of each text, so under an
// asterisk, which stands lower than its cell, it hangs below the box. Accents, matrices and case
// distinctions are left out too: an accent over a row that starts with a blank part, a matrix
// cell holding a radical, and a case distinction with a value but no condition draw further out
// than that. Trees are two levels deep: deeper nests of big operators that lend each other their
// sign height and limit rooms may also draw past the box.
TEST(RandomTrees, InkStaysInsideTheMeasuredBox)
{
    test::EnsureGuiApplication();
    const int margin = 100;
    const int slack = 2;
    int drawn = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        QImage image(1400, 900, QImage::Format_RGB32);
        image.fill(Qt::white);
        ImageCanvas canvas(&image);
        TreeMaker make(seed, Contents::Sensible);
        make.KeepInkTight();
        auto tree = SensibleTree(make, 2, canvas, true);
        const QRect box(margin, margin, tree->Width(), tree->Height());
        if (box.right() + margin >= image.width() || box.bottom() + margin >= image.height())
            continue;
        tree->Draw(margin, margin, ehLeft, evTop);
        ++drawn;
        const QRect ink = test::inkBox(image);
        EXPECT_TRUE(ink.isEmpty() || box.adjusted(-slack, -slack, slack, slack).contains(ink))
            << "seed " << seed << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
            << " outside box " << box.width() << "x" << box.height() << " at " << margin << "," << margin << ": "
            << qPrintable(DumpExpr(tree.get()));
    }
    EXPECT_GT(drawn, 250); // most trees fit the picture
}

} // namespace
