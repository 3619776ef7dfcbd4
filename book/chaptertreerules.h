#pragma once
// Where the move and go-to commands take the selected chapter, and which of them are enabled.
// The tree is its chapters in tree order (a node, its subtree, then its next sibling), each with
// its depth; a node is named by its position in that order, -1 for none.

#include "book/chapternode.h"

#include <QList>
#include <optional>

namespace qv {

enum class ChapterMove { Up, Down, Left, Right };
enum class ChapterGoTo { First, Previous, Next, Last };

// The position just past the node's subtree.
qsizetype subtreeEnd(const QList<ChapterNode> &tree, qsizetype node);
// The node's parent, -1 at the top level.
qsizetype parentOf(const QList<ChapterNode> &tree, qsizetype node);

// The moves below take a node with its whole subtree and keep every node's slot and title; each
// returns the moved node's new position, or nothing when the tree did not change.
//
// Into `target`'s parent, directly before `target`. Nothing when `target` lies in the node's
// own subtree or is already the node's next sibling.
std::optional<qsizetype> insertBefore(QList<ChapterNode> &tree, qsizetype node, qsizetype target);
// The last child of `parent`, or the last top-level node for -1. Nothing when `parent` lies in
// the node's own subtree or the node already is its last child.
std::optional<qsizetype> makeLastChild(QList<ChapterNode> &tree, qsizetype node, qsizetype parent);

// Moves the node as the command says:
// - Up: before the node before it (so into the previous sibling's subtree when that has
//   subchapters, and out of its parent when it is a first child).
// - Down: before the node after the node after it; when that is the end of the tree, to the end
//   of its own parent. Nothing when the destination lies in its own subtree.
// - Left: before its parent; a childless node then goes on past the parent's subtree.
// - Right: last child of the node before it, unless that node is its parent.
std::optional<qsizetype> moveChapter(QList<ChapterNode> &tree, qsizetype node, ChapterMove move);

// The drop rule: a dragged chapter may be dropped on any other node; it then goes before it.
bool acceptsDrop(qsizetype dragged, qsizetype target);

// The node a go-to command selects, or -1 when there is none.
qsizetype goToTarget(const QList<ChapterNode> &tree, qsizetype selected, ChapterGoTo target);

// The enabled state of the move and go-to commands for the selected node: all off when none is
// selected; Up, First and Previous off on the first node; Down, Last and Next off on the last
// one; Left off at the top level; Right off when the node before is the parent.
struct ChapterActionState {
    const char *action;
    bool enabled;
};
QList<ChapterActionState> chapterActionStates(const QList<ChapterNode> &tree, qsizetype selected);

} // namespace qv
