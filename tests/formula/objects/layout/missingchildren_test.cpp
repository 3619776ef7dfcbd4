// Regression: objects whose mandatory children are missing dereferenced them. A missing child now
// measures as 0 and draws nothing; the object still draws its own parts.

#include "layoutbox.h"

#include "formula/objects/exprargument.h"
#include "formula/objects/expratvalue.h"
#include "formula/objects/exprbracketed.h"
#include "formula/objects/exprcap.h"
#include "formula/objects/exprcommonfunc.h"
#include "formula/objects/exprindex.h"
#include "formula/objects/exprlim.h"
#include "formula/objects/exprratio.h"
#include "formula/objects/exprroot.h"
#include "tests/support/fakecanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

// One object with its mandatory children missing, the measures it must report and the number of
// canvas operations its Draw records.
struct MissingCase {
    const char *name;
    std::function<TExprClass *()> make;
    int width;  // at WX = WY = 1
    int height;
    int shapes; // what the object draws of its own
    friend void PrintTo(const MissingCase &c, std::ostream *os) { *os << c.name; }
};

class MissingChildren : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingChildren, MeasureAsZeroAndDrawNothing)
{
    const MissingCase &c = GetParam();
    FakeCanvas canvas;
    // Owns the object so that it is freed when the test ends.
    std::unique_ptr<TExprClass> object(c.make());
    Place(*object, canvas);
    EXPECT_EQ(object->Width(), c.width);
    EXPECT_EQ(object->Height(), c.height);
    // Every other measure is readable too.
    object->MidLineUp();
    object->MidLineDn();
    object->PowerXPos();
    object->PowerYPos();
    object->IndexXPos();
    object->IndexYPos();
    object->CapDY();
    object->CapDXLeft();
    object->FTType();
    object->ArgNeedBrackets();
    object->Draw(10, 10, ehLeft, evTop);
    // Missing children record nothing on the fake canvas, so the count covers only the object's
    // own parts.
    EXPECT_EQ(canvas.Ops().size(), c.shapes);
}

// Sizes follow from the present parts alone: index_without_base is 4 wide, the wider of its 4- and
// 3-wide scripts, and 10 high, their two 5-high boxes stacked. The argument records no operation
// and is 0 wide. Each case is named by its name field in test output.
INSTANTIATE_TEST_SUITE_P(
    Objects, MissingChildren,
    testing::Values(MissingCase{"fraction", [] { return new TExprRatio(nullptr, nullptr); }, 8, 3, 1},
                    MissingCase{"radical", [] { return new TExprRoot(nullptr, nullptr); }, 8, 3, 1},
                    MissingCase{"bracketed_row", [] { return new TExprBracketed(nullptr, ebSquare, ebModule); }, 8, 2, 2},
                    MissingCase{"argument", [] { return new TExprArgument(nullptr); }, 0, 2, 0},
                    MissingCase{"index_without_base", [] { return new TExprIndex(nullptr, Box(4, 5), Box(3, 5)); }, 4,
                                10, 0},
                    MissingCase{"application", [] { return new TExprCommonFunc(nullptr, nullptr); }, 3, 1, 0},
                    MissingCase{"limit", [] { return new TExprLim(nullptr); }, 18, 16, 1},
                    MissingCase{"value_at_point", [] { return new TExprAtValue(nullptr, nullptr); }, 3, 0, 1},
                    MissingCase{"accent", [] { return new TExprCap(nullptr, ecLine, 1); }, 0, 4, 1}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
