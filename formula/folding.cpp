/*
 * Rewrites typed operator forms such as >= or ... into single fold codes before a formula is
 * parsed, and gives back the typed form of a code. FoldOperators scans left to right. At each
 * position it takes the first form in kForms order that matches, so matches never overlap.
 */
#include "formula/folding.h"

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

} // namespace

QString FoldOperators(const QString &Text)
{
    QString folded;
    folded.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        const QStringView rest = QStringView(Text).mid(i);
        const Form *match = nullptr;
        for (const Form &f : kForms) {
            // Order decides where forms overlap: "<>=" folds to notEqual and then a plain "=", and
            // "a>=b" becomes a, greaterEqual, b. The cheap first-character test skips most forms.
            if (rest.front() == f.typed.front() && rest.startsWith(f.typed)) {
                match = &f;
                break;
            }
        }
        if (match) {
            folded += QChar(match->code);
            i += match->typed.size();
        } else {
            // A character that starts no form is copied unchanged; " & " loses its spaces and
            // becomes a plain &.
            folded += Text[i];
            ++i;
        }
    }
    return folded;
}

QString UnfoldedForm(char16_t code)
{
    for (const Form &f : kForms) {
        // Only codes up to fold::lastCode are looked up, and the first form with that code wins;
        // any other code gives an empty string.
        if (code <= fold::lastCode && f.code == code)
            return f.typed.toString();
    }
    return {};
}

} // namespace qv
