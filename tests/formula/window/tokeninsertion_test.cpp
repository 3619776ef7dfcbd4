// The token buttons' edits of the formula text.

#include "formula/window/tokeninsertion.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Chooses the function a case calls: Insert goes to insertToken, Wrap to wrapInPair and Template
// to insertTemplate.
enum class Kind { Insert, Wrap, Template };

// One edit case: the text, with a selection of `length` characters from `start`, the token, and
// the text and caret position expected back.
struct EditCase {
    const char *name;
    Kind kind;
    const char *text;
    int start;
    int length;
    const char *token;
    const char *result;
    int caret;
};

// gtest prints a failing parameter with PrintTo; printing only the name keeps a failure report to
// one readable word.
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }

class TokenEdit : public testing::TestWithParam<EditCase> {};

TEST_P(TokenEdit, GivesTextAndCaret)
{
    const EditCase &c = GetParam();
    // The selection is built from the raw case numbers, so cases can give a start or length past
    // the text's end.
    const TextSelection at{QString::fromUtf8(c.text), c.start, c.length};
    const QString token = QString::fromUtf8(c.token);
    const TextEdit edit = c.kind == Kind::Insert ? insertToken(at, token)
                          : c.kind == Kind::Wrap ? wrapInPair(at, token)
                                                 : insertTemplate(at, token);
    EXPECT_EQ(edit.text, QString::fromUtf8(c.result));
    EXPECT_EQ(edit.caret, c.caret);
}

// Worked cases: "a x b" with "x" selected (start 2, length 1) and "<=" gives "a <= b", with the
// caret at 2+2=4 behind the token; wrapping "b" of "ab" in "()" gives "a(b)" with the caret at 3,
// inside the closing bracket. The last two cases bound start and length to the text. Each name
// becomes the test's suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenEdit,
    testing::Values(
        EditCase{"insert_at_caret", Kind::Insert, "ab", 1, 0, "+", "a+b", 2},
        EditCase{"insert_replaces_selection", Kind::Insert, "a x b", 2, 1, "<=", "a <= b", 4},
        EditCase{"insert_at_end", Kind::Insert, "x", 1, 0, "alpha", "xalpha", 6},
        EditCase{"wrap_empty_text", Kind::Wrap, "", 0, 0, "()", "()", 1},
        EditCase{"wrap_selection", Kind::Wrap, "ab", 1, 1, "()", "a(b)", 3},
        EditCase{"wrap_bars", Kind::Wrap, "x+y", 0, 3, "||", "|x+y|", 4},
        // After a template the caret stands behind its closing bracket, where the next token
        // cannot run into the function's name.
        EditCase{"template_replaces_selection", Kind::Template, "a+b", 2, 1, "Sqrt(x)", "a+Sqrt(x)", 9},
        EditCase{"template_in_the_middle", Kind::Template, "ab", 1, 0, "Pow(x,y)", "aPow(x,y)b", 9},
        EditCase{"template_at_end", Kind::Template, "ab", 2, 0, "Log(x,y)", "abLog(x,y)", 10},
        EditCase{"template_into_empty_text", Kind::Template, "", 0, 0, "Sqrt(x)", "Sqrt(x)", 7},
        EditCase{"selection_past_the_end_is_bounded", Kind::Insert, "ab", 1, 10, "-", "a-", 2},
        EditCase{"caret_past_the_end_is_bounded", Kind::Wrap, "ab", 7, 0, "[]", "ab[]", 3}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
