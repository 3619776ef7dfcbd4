#pragma once
// The chapter tree on screen and the open book's outline: each tree node carries the slot of its
// chapter, the tree is built from the outline when a book is opened or started, and it follows
// the outline when a move changed the book's tree.

#include "book/openbook.h"

class QTreeWidgetItem;

namespace qv {

class ChapterTree;

// The slot a tree node carries; -1 for no node or a node without one.
qint32 slotOf(const QTreeWidgetItem *node);
void setSlot(QTreeWidgetItem *node, qint32 slot);

// The tree's chapters in tree order: each node's depth, slot and title.
QList<ChapterNode> outlineOf(const ChapterTree &tree);

// Replaces the tree's nodes by the outline's (a node one level deeper than the one before it is
// its child; a shallower one goes under the last node of its level's parent) and selects the
// first node.
void showOutline(ChapterTree &tree, const QList<ChapterNode> &outline);

// Puts the tree's nodes, known by their slots, into the outline's order after a move of the
// chapter at position `moved`. The nodes keep their data, their expansion and the selection,
// without selection signals; the moved chapter's new parent opens.
void followOutline(ChapterTree &tree, const QList<ChapterNode> &outline, qsizetype moved);

} // namespace qv
