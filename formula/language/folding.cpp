/*
 * FoldOperators and TypedOffset walk a text with the same first-match scan over kForms, so a
 * position in the folded text maps back to the typed text exactly. UnfoldedForm uses the same
 * table in the other direction, turning one code back into its typed form.
 */
#include "formula/language/folding.h"

#include <array>

namespace qv {

namespace {

struct Form {
    QStringView typed;
    char16_t code;
};

// In the order in which the forms are tried.
constexpr std::array<Form, 21> kForms = {{
    {u"<>", fold::notEqual},     {u">=", fold::greaterEqual}, {u"<=", fold::lessEqual},
    {u">>", fold::muchGreater},  {u"<<", fold::muchLess},     {u"->", fold::arrow},
    {u"~~", fold::approx},       {u"+-", fold::plusMinus},    {u"-+", fold::minusPlus},
    {u"==", fold::identical},    {u"/+", fold::divide},       {u"*+", fold::times},
    {u"...", fold::ellipsis},    {u">~", fold::greaterSim},   {u"<~", fold::lessSim},
    {u"//", fold::inlineSlash},  {u"!(", fold::forcedRound},  {u"*.", fold::middleDot},
    {u"**", fold::juxtapose},    {u"=~", fold::simEqual},     {u" & ", u'&'},
}};

// The form the text starts with, or nullptr.
const Form *FormAt(QStringView rest)
{
    for (const Form &f : kForms) {
        // rest.front() needs a non-empty view; both callers pass one only while i is below the
        // text's size.
        if (rest.front() == f.typed.front() && rest.startsWith(f.typed))
            return &f;
    }
    return nullptr;
}

} // namespace

QString FoldOperators(const QString &Text)
{
    QString folded;
    folded.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        if (const Form *match = FormAt(QStringView(Text).mid(i))) {
            folded += QChar(match->code);
            i += match->typed.size();
        } else {
            folded += Text[i];
            ++i;
        }
    }
    return folded;
}

int TypedOffset(const QString &Text, int FoldedPosition)
{
    qsizetype i = 0;
    // Replays the folding scan over the characters before the position. For typed "a<=b", folded
    // position 3 (the b) steps past "a" and "<=" and returns 3.
    for (int p = 1; p < FoldedPosition && i < Text.size(); ++p) {
        const Form *match = FormAt(QStringView(Text).mid(i));
        i += match ? match->typed.size() : 1;
    }
    return int(i);
}

QString UnfoldedForm(char16_t code)
{
    for (const Form &f : kForms) {
        // The bound keeps the " & " row, whose code '&' is an ordinary character, from turning
        // every '&' back into " & ".
        if (code <= fold::lastCode && f.code == code)
            return f.typed.toString();
    }
    return {};
}

} // namespace qv
