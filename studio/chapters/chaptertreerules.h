#pragma once
// Where the move and go-to commands take the selected chapter, and which of them are enabled.
// All of them work in tree order: a node, its subtree, then its next sibling.

#include <QList>

class QTreeWidgetItem;

namespace qv {

class ChapterTree;

enum class ChapterMove { Up, Down, Left, Right };
enum class ChapterGoTo { First, Previous, Next, Last };

// Moves the node as the command says; true when the tree changed.
// - Up: before the node before it (so into the previous sibling's subtree when that has
//   subchapters, and out of its parent when it is a first child).
// - Down: before the node after the node after it; when that is the end of the tree, to the end
//   of its own parent. Nothing when the destination lies in its own subtree.
// - Left: before its parent; a childless node then goes on past the parent's subtree.
// - Right: last child of the node before it, unless that node is its parent.
bool moveChapter(ChapterTree &tree, QTreeWidgetItem *node, ChapterMove move);

// The node a go-to command selects, or nullptr when there is none.
QTreeWidgetItem *goToTarget(const ChapterTree &tree, const QTreeWidgetItem *selected, ChapterGoTo target);

// The enabled state of the move and go-to commands for the selected node: all off when none is
// selected; Up, First and Previous off on the first node; Down, Last and Next off on the last
// one; Left off at the top level; Right off when the node before is the parent.
struct ChapterActionState {
    const char *action;
    bool enabled;
};
QList<ChapterActionState> chapterActionStates(const ChapterTree &tree, const QTreeWidgetItem *selected);

} // namespace qv
