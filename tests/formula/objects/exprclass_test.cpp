// The base formula object, parents and rows: cached measures and when they go stale, alignment,
// colour inheritance, font and canvas passing, units, ownership.

#include "fixedbox.h"
#include "guiapp.h"
#include "formula/objects/exprbigparent.h"
#include "formula/objects/exprchain.h"
#include "formula/objects/reducedfont.h"
#include "platform/canvas/imagecanvas.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::FixedBox;

namespace {

// A parent that shows its son at the reduced size, as scripts and degrees do.
class ReducingParent : public TExprParent {
public:
    // Calling SonFontChanged here gives the son its reduced font as soon as the parent exists,
    // before any canvas or size is set; inside this constructor the call reaches this class's
    // override, which a call from the base constructor could not.
    explicit ReducingParent(TExprClass *son) : TExprParent(son) { SonFontChanged(); }

protected:
    // Each font change of the parent reaches the son as ReducedFont of the parent's font, so the
    // son follows the parent at 70 percent instead of copying its height.
    void SonFontChanged() override
    {
        if (FSon)
            FSon->SetFont(ReducedFont(FFont));
    }
    // The canvas goes to the son unchanged, so the son measures on the same device as its parent;
    // without this the son would keep no canvas and read its measures as stored.
    void SonCanvasChanged() override
    {
        if (FSon)
            FSon->SetCanvas(FCanvas);
    }
};

// Expected defaults of TExprClass::CalcMidLine for a box given no mid line; up, the distance down
// and the mid row add up to the height, e.g. 10 gives 5 and -4 (5 + 4 + 1), 11 gives 5 and -5,
// while heights 1 and 0 both give 0 and 0.
struct MidLineCase {
    const char *name;
    int height;
    int up;
    int down;
    friend void PrintTo(const MidLineCase &c, std::ostream *os) { *os << c.name; }
};

class DefaultMidLine : public testing::TestWithParam<MidLineCase> {};

TEST_P(DefaultMidLine, FromHeight)
{
    FakeCanvas canvas;
    FixedBox box(4, GetParam().height);
    // The canvas must be set, or the measures would not be calculated and would read as stored.
    box.SetCanvas(&canvas);
    EXPECT_EQ(box.MidLineUp(), GetParam().up);
    EXPECT_EQ(box.MidLineDn(), GetParam().down);
}

INSTANTIATE_TEST_SUITE_P(Heights, DefaultMidLine,
                         testing::Values(MidLineCase{"even", 10, 5, -4}, MidLineCase{"odd", 11, 5, -5},
                                         MidLineCase{"one", 1, 0, 0}, MidLineCase{"zero", 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Low is 7 x 10 with mid row 5, so its down is -(10 - 5 - 1) = -4; high is 9 x 20 with mid row 12,
// down -7. The chain is 7 + 9 = 16 wide, takes the larger up 12 and the lower down -7, and is 12 +
// 7 + 1 = 20 high.
TEST(ExprChain, AlignsSonsOnCommonMidLine)
{
    FakeCanvas canvas;
    auto *low = new FixedBox(7, 10, 5);
    auto *high = new FixedBox(9, 20, 12);
    low->SetNext(high);
    TExprChain chain(low);
    chain.SetCanvas(&canvas);

    EXPECT_EQ(chain.Width(), 16);
    EXPECT_EQ(chain.Height(), 20);
    EXPECT_EQ(chain.MidLineUp(), 12);
    EXPECT_EQ(chain.MidLineDn(), -7);

    // Low's mid row sits 12 - 5 = 7 rows below the chain's top, hence y 47; high starts after
    // low's 7 columns, at x 37.
    chain.Draw(30, 40, ehLeft, evTop);
    ASSERT_EQ(low->painted.size(), 1);
    EXPECT_EQ(low->painted[0], QPoint(30, 47)); // top 7 rows below the chain's top
    EXPECT_EQ(high->painted[0], QPoint(37, 40));
}

// The chain keeps ftAfterFactor and ftSign of its first son and ftBeforeFactor of its last, and
// drops ftBrackets and ftRoundPair of either.
TEST(ExprChain, JoinsFactorFlagsOfFirstAndLastSon)
{
    class Flags : public FixedBox {
    public:
        Flags(int f) : FixedBox(1, 1), flags(f) {}
        int FTType() override { return flags; }
        int flags;
    };
    auto *first = new Flags(ftAfterFactor | ftSign | ftBrackets);
    first->SetNext(new Flags(ftBeforeFactor | ftRoundPair));
    TExprChain chain(first);
    EXPECT_EQ(chain.FTType(), ftAfterFactor | ftSign | ftBeforeFactor);
}

// The point given to Draw is the box's right or bottom pixel, its centre, or its top-left corner:
// a 10 x 6 box drawn right and bottom at (100, 50) starts at 100 - 10 + 1 = 91 and 50 - 6 + 1 =
// 45; a 9-wide box centred starts at 100 - 9 / 2 = 96, and vertical centring puts mid row 3 on y
// 50, so the top is 47.
struct AlignCase {
    const char *name;
    TExprHorAlign hor;
    TExprVertAlign vert;
    int width;
    int height;
    int mid;
    QPoint expected;
    friend void PrintTo(const AlignCase &c, std::ostream *os) { *os << c.name; }
};

class DrawAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(DrawAlignment, PaintsAtTopLeftOfAlignedBox)
{
    const AlignCase &c = GetParam();
    FakeCanvas canvas;
    FixedBox box(c.width, c.height, c.mid);
    box.SetCanvas(&canvas);
    box.Draw(100, 50, c.hor, c.vert);
    ASSERT_EQ(box.painted.size(), 1);
    EXPECT_EQ(box.painted[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Points, DrawAlignment,
    testing::Values(AlignCase{"right_bottom", ehRight, evBottom, 10, 6, 3, QPoint(91, 45)},
                    AlignCase{"center_center", ehCenter, evCenter, 9, 6, 3, QPoint(96, 47)},
                    AlignCase{"left_top", ehLeft, evTop, 9, 6, 3, QPoint(100, 50)}),
    [](const auto &info) { return std::string(info.param.name); });

// A colour set on an object also holds for the objects after it in the row, not for those before
// it, and an object with no colour of its own takes its parent's.
TEST(ExprColor, InheritsFromParentAndFollowsTheRow)
{
    FakeCanvas canvas;
    auto *a = new FixedBox(1, 1);
    auto *b = new FixedBox(1, 1);
    auto *c = new FixedBox(1, 1);
    a->SetNext(b);
    b->SetNext(c);
    TExprChain root(a);
    root.SetCanvas(&canvas);

    root.Draw(0, 0, ehLeft, evTop);
    // QVector::value gives a default colour rather than failing if nothing was painted.
    EXPECT_EQ(a->paintedColors.value(0), clBlack); // nobody has a colour: black

    root.SetColor(clRed);
    EXPECT_EQ(a->OwnColor(), clNone);
    EXPECT_EQ(a->Color(), clRed); // through the parent

    b->SetColor(0x00FF00);
    EXPECT_EQ(a->Color(), clRed);
    EXPECT_EQ(b->Color(), 0x00FF00u);
    EXPECT_EQ(c->Color(), 0x00FF00u);
    EXPECT_EQ(root.Color(), clRed);
}

TEST(ExprCache, MeasuresOnceUntilStale)
{
    FakeCanvas canvas;
    FixedBox box(5, 5);
    box.SetCanvas(&canvas);
    // widthCalcs counts calls to CalcWidth, so two reads with one count show the second came from
    // the cache.
    box.Width();
    box.Width();
    EXPECT_EQ(box.widthCalcs, 1);

    box.SetCanvas(&canvas); // the same canvas: nothing happens
    EXPECT_EQ(box.Width(), 5);
    EXPECT_EQ(box.widthCalcs, 1);

    box.Font().SetSize(20); // a real change: stale
    box.Width();
    EXPECT_EQ(box.widthCalcs, 2);
}

// Constructing the chain marks every measure stale; with no canvas Width returns the stored 0 and
// leaves the marks in place, so the first read after a canvas is set calculates.
TEST(ExprCache, WithoutCanvasMeasuresReadAsStored)
{
    FakeCanvas canvas;
    auto *son = new FixedBox(8, 4);
    TExprChain chain(son);
    EXPECT_EQ(chain.ToChange, tcAll); // writing the son made it stale
    EXPECT_EQ(chain.Width(), 0);      // but there is nothing to measure on
    EXPECT_EQ(chain.ToChange, tcAll);

    chain.SetCanvas(&canvas);
    EXPECT_EQ(chain.Width(), 8);
    // Writing w directly marks nothing stale; after the canvas is removed ToChange is 0 and Width
    // keeps the 8 measured before, not 20.
    son->w = 20;
    chain.SetCanvas(nullptr); // frozen
    EXPECT_EQ(chain.ToChange, 0u);
    EXPECT_EQ(chain.Width(), 8);
    chain.Draw(0, 0, ehLeft, evTop); // and draws nothing
    EXPECT_TRUE(son->painted.isEmpty());
}

TEST(ExprCanvas, SameCanvasBelowStopsThePass)
{
    FakeCanvas canvas;
    auto *son = new FixedBox(3, 3);
    TExprChain root(son);
    son->SetCanvas(&canvas);
    // The son's WX at the default font is 1, recorded before the test writes its own value.
    const int sonWX = son->WX;
    son->WX = 77; // units of its own, to see whether the root's reach it

    root.SetCanvas(&canvas);
    EXPECT_EQ(son->WX, 77); // AssignCanvas with the canvas it has passes nothing
    root.Font().SetSize(10); // FontChanged always passes
    EXPECT_EQ(son->WX, root.WX);
    EXPECT_EQ(sonWX, 1);
}

// AddNext on the first object walks to the row's end, so d lands after c, and takes the font and
// canvas of the object it is added to.
TEST(ExprRow, AddNextAppendsAfterTheLastAndPassesFontAndCanvas)
{
    FakeCanvas canvas;
    auto *a = new FixedBox(1, 1);
    auto *b = new FixedBox(1, 1);
    auto *c = new FixedBox(1, 1);
    a->SetNext(b);
    b->SetNext(c);
    TExprChain root(a);
    root.Font().SetSize(20);
    root.SetCanvas(&canvas);

    auto *d = new FixedBox(1, 1);
    a->AddNext(d);
    EXPECT_EQ(c->Next(), d);
    EXPECT_EQ(d->Font().Height(), a->Font().Height());
    EXPECT_EQ(d->Canvas(), &canvas);
    EXPECT_EQ(d->Parent(), nullptr); // a row gets its parent when attached
}

// CutOff detaches everything after b and returns it unfreed, still under root; SetNext(nullptr)
// then frees only b, because its rest was already cut off, and reattaching the rest keeps root as
// its parent; deleting root frees a and c, three boxes in all.
TEST(ExprRow, NextFreesTheRestAndCutOffHandsItBack)
{
    int freed = 0;
    auto *a = new FixedBox(1, 1, std::nullopt, &freed);
    auto *b = new FixedBox(1, 1, std::nullopt, &freed);
    auto *c = new FixedBox(1, 1, std::nullopt, &freed);
    a->SetNext(b);
    b->SetNext(c);
    auto *root = new TExprChain(a);

    TExprClass *rest = b->CutOff();
    EXPECT_EQ(rest, c);
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(c->Parent(), root);

    a->SetNext(nullptr); // frees b
    EXPECT_EQ(freed, 1);
    a->SetNext(rest);
    EXPECT_EQ(c->Parent(), root);

    delete root;
    EXPECT_EQ(freed, 3);
}

// Only the three boxes count freed; the chains in between must free them through the nested parent
// without freeing any twice.
TEST(ExprTree, FreeingTheRootFreesEveryObjectOnce)
{
    int freed = 0;
    auto *inner = new TExprChain(new FixedBox(1, 1, std::nullopt, &freed));
    inner->AddNext(new FixedBox(1, 1, std::nullopt, &freed));
    auto *root = new TExprBigParent(inner, new FixedBox(1, 1, std::nullopt, &freed));
    delete root;
    EXPECT_EQ(freed, 3);
}

// Expected units for a font height and canvas resolution; the rows agree with WY being the rule's
// height max(1, p / 12) and WX being WY × dpiX / dpiY rounded half to even, e.g. 1 × 96 / 192 =
// 0.5 gives 0 and 5 × 96 / 192 = 2.5 gives 2.
struct UnitsCase {
    const char *name;
    int fontHeight;
    int dpiX;
    int dpiY;
    int wy;
    int wx;
    friend void PrintTo(const UnitsCase &c, std::ostream *os) { *os << c.name; }
};

class CalcUnitsTable : public testing::TestWithParam<UnitsCase> {};

// Fake metrics: cell height of em p is p + p/4, "_" is max(1, p/12) high.
TEST_P(CalcUnitsTable, FromTextHeightAndRule)
{
    const UnitsCase &c = GetParam();
    FakeCanvas canvas(c.dpiX, c.dpiY);
    FixedBox box(1, 1);
    box.Font().SetHeight(c.fontHeight);
    box.SetCanvas(&canvas);
    const int p = -c.fontHeight;
    // p / 4 is integer division, so for -13 the cell is 13 + 3 = 16; the expression follows the
    // same long double arithmetic because EXPECT_EQ compares these exactly.
    const long double rwx = (long double)(p + p / 4) / 27.6L;
    EXPECT_EQ(box.RWX, rwx);
    EXPECT_EQ(box.RWY, rwx * c.dpiY / c.dpiX);
    EXPECT_EQ(box.WY, c.wy);
    EXPECT_EQ(box.WX, c.wx);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, CalcUnitsTable,
    testing::Values(UnitsCase{"ten_points", -13, 96, 96, 1, 1},
                    UnitsCase{"half_rule_rounds_to_even_zero", -13, 96, 192, 1, 0},
                    UnitsCase{"one_and_a_half_rounds_to_two", -13, 144, 96, 1, 2},
                    UnitsCase{"two_and_a_half_rounds_to_two", -60, 96, 192, 5, 2},
                    UnitsCase{"large_font", -26, 96, 96, 2, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// The same units from the painter canvas's own metrics of the formula face.
TEST(ImageCanvasTest, UnitsAtTenPointsAndNinetySixDpi)
{
    test::EnsureGuiApplication();
    QImage image(120, 80, QImage::Format_RGB32);
    ImageCanvas canvas(&image);
    FixedBox box(1, 1);
    box.Font().SetSize(10);
    box.SetCanvas(&canvas);
    EXPECT_EQ(box.Font().Height(), -13);
    // The real face's cell at -13 is 15, one less than the fake's 16, yet both round to one-pixel
    // units.
    EXPECT_EQ(box.RWX, 15 / 27.6L);
    EXPECT_EQ(box.RWY, box.RWX);
    EXPECT_EQ(box.WY, 1);
    EXPECT_EQ(box.WX, 1);
}

struct ReduceCase {
    const char *name;
    int height;
    int reduced;
    friend void PrintTo(const ReduceCase &c, std::ostream *os) { *os << c.name; }
};

class Reduction : public testing::TestWithParam<ReduceCase> {};

TEST_P(Reduction, SeventyPercentHalvesToEven)
{
    EXPECT_EQ(ReducedHeight(GetParam().height), GetParam().reduced);
}

INSTANTIATE_TEST_SUITE_P(Heights, Reduction,
                         testing::Values(ReduceCase{"minus13", -13, -9}, ReduceCase{"minus15", -15, -10},
                                         ReduceCase{"minus5", -5, -4}, ReduceCase{"minus1", -1, -1},
                                         ReduceCase{"plus15", 15, 10}, ReduceCase{"zero", 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExprFont, RootSizeChangeReachesEveryObjectWithItsUnits)
{
    FakeCanvas canvas;
    auto *plain = new FixedBox(1, 1);
    auto *reducedLeaf = new FixedBox(1, 1);
    plain->SetNext(new ReducingParent(reducedLeaf));
    TExprChain root(plain);
    root.SetCanvas(&canvas);
    // 20 points at 96 dpi is 26.67 pixels, held as -27; plain follows the root unchanged, while
    // the reduced leaf gets 27 × 0.7 = 18.9, held as -19, and units from its own cell 19 + 19 / 4
    // = 23.
    root.Font().SetSize(20); // -27 at 96 dpi

    EXPECT_EQ(plain->Font().Height(), -27);
    EXPECT_EQ(plain->RWX, root.RWX);
    EXPECT_EQ(reducedLeaf->Font().Height(), -19); // round(-18.9)
    EXPECT_EQ(reducedLeaf->RWX, (long double)(19 + 19 / 4) / 27.6L);
    EXPECT_NE(reducedLeaf->RWX, root.RWX);
}

TEST(ExprFont, ConstructorGivesTheReducedFontAtOnce)
{
    auto *leaf = new FixedBox(1, 1);
    ReducingParent parent(leaf);
    // No canvas and no size change are needed: the constructor alone has given the leaf its
    // reduced height.
    EXPECT_EQ(leaf->Font().Height(), ReducedHeight(parent.Font().Height()));
}

TEST(ExprFont, DeepTreeHearsEachChangeOnce)
{
    FakeCanvas canvas;
    auto *leaf = new FixedBox(1, 1);
    TExprClass *node = leaf;
    // Each pass wraps the tree so far, followed by a new sibling, in a new chain, so the leaf ends
    // up 60 chains deep.
    for (int depth = 0; depth < 60; ++depth) {
        auto *sibling = new FixedBox(1, 1);
        node->SetNext(sibling);
        node = new TExprChain(node);
    }
    TExprChain root(node);
    root.SetCanvas(&canvas);
    // The counter is reset so that only the size change below is counted.
    leaf->fontChanges = 0;
    root.Font().SetSize(12);
    // However deep the leaf lies, one size change reaches it exactly once, not once per level.
    EXPECT_EQ(leaf->fontChanges, 1);
    root.Font().SetSize(12); // no real change, no pass
    EXPECT_EQ(leaf->fontChanges, 1);
}

TEST(ExprRow, VeryLongRowNeedsNoDeepRecursion)
{
    FakeCanvas canvas;
    // 300000 objects in one row: font, canvas, colour, measuring and freeing must walk the row
    // without one call level per object.
    constexpr int kCount = 300000;
    auto *first = new FixedBox(1, 1);
    TExprClass *last = first;
    for (int i = 1; i < kCount; ++i) {
        auto *o = new FixedBox(1, 1);
        last->SetNext(o);
        last = o;
    }
    auto *root = new TExprChain(first);
    root->SetCanvas(&canvas);
    root->Font().SetSize(14);
    root->SetColor(clRed);
    EXPECT_EQ(root->Width(), kCount);
    // 14 points at 96 dpi is 18.67 pixels, held as -19, and the row's last object has it too.
    EXPECT_EQ(last->Font().Height(), -19);
    delete root;
}

} // namespace
