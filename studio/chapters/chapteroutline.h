#pragma once
// The chapter tree on screen and the open book's outline: each tree node carries the slot of its
// chapter, the tree is built from the outline when a book is opened or started, its shape is
// read back into the outline after a command changed it, and the move rules, which work on an
// outline, are carried out on its nodes.

#include "book/chaptertreerules.h"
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

// The selected chapter moved as the command says, or (a drop) put before `target`. The nodes
// keep their data, their expansion and the selection, without selection signals; the moved
// chapter's new parent opens. True when the tree changed.
bool moveSelectedChapter(ChapterTree &tree, ChapterMove move);
bool dropSelectedChapter(ChapterTree &tree, QTreeWidgetItem *target);

} // namespace qv
