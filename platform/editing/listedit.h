#pragma once
// Lists and indents of the paragraphs the selection touches. Each change is one undo step.

#include <QTextCursor>
#include <QTextListFormat>

namespace qv::editing {

// Whether every paragraph the selection touches is an item of a list of this style.
bool inList(const QTextCursor &cursor, QTextListFormat::Style style);

// Takes the paragraphs out of their lists when all of them are items of a list of this style;
// otherwise makes them the items of one new list of this style.
void toggleList(const QTextCursor &cursor, QTextListFormat::Style style);

// The numbering or bullet of a list level: numbered lists go 1., a., i. by level and bullets
// ●, ○, ■, then round again. A style of neither kind is kept at every level.
QTextListFormat::Style levelStyle(QTextListFormat::Style style, int level);

// Moves each paragraph by `levels` indent steps; a list item moves to the list one level deeper
// or shallower, never above level 1: it joins the list of that level and style it stands next
// to, items of deeper levels between them not counting (so an item moved back out of a sub-list
// goes on counting in its list). An item numbered or bulleted as its level is numbered or
// bulleted as the level it moves to.
void changeIndent(const QTextCursor &cursor, int levels);

} // namespace qv::editing
