#pragma once
// How the formula window's token buttons change the formula text: an insert button puts its
// token in place of the selection, a wrap button puts its bracket pair around the selection, a
// template button puts a function template in place of the selection. Each gives the new text
// and where the caret goes, with nothing selected.

#include <QString>

namespace qv {

// The text of the edit field and its selection: `start` characters before the selection (or the
// caret), `length` selected characters.
struct TextSelection {
    QString text;
    int start = 0;
    int length = 0;
};

struct TextEdit {
    QString text;
    int caret = 0;
};

// The token replaces the selection; the caret goes right after the token.
TextEdit insertToken(const TextSelection &at, const QString &token);
// The first character of `pair` opens, the rest closes; the caret goes before the closing part.
TextEdit wrapInPair(const TextSelection &at, const QString &pair);
// The template replaces the selection; the caret goes right after it, so the next token stands
// apart from the function's name instead of running into it.
TextEdit insertTemplate(const TextSelection &at, const QString &functionTemplate);

} // namespace qv
