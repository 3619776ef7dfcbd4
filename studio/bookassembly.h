#pragma once
// The open book as the book file holds it, gathered from the chapter tree and the chapter table,
// and put back into them from a book read from a file.

#include "book/bookfile.h"
#include "studio/chaptertable.h"

class QTreeWidgetItem;

namespace qv {

class TreeView;

// The slot a tree node carries; -1 for no node or a node without one.
qint32 slotOf(const QTreeWidgetItem *node);
void setSlot(QTreeWidgetItem *node, qint32 slot);

// The book in tree order: for each node its depth, the id and content of its slot, its title.
BookData collectBook(const TreeView &tree, const ChapterTable &table, const BookSettings &settings);

// Replaces the tree and the table by the book's chapters: record k goes to slot k and to the
// node with absolute index k; `lastRazdel` is the last record's slot, `maxRazdelId` the largest
// id (at least 0). Node 0 is selected and becomes the shown slot. Settings are not touched.
void installChapters(const QList<ChapterRecord> &chapters, TreeView &tree, ChapterTable &table);

} // namespace qv
