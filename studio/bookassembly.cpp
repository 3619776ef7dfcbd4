/*
 * Converts between the chapter tree with its chapter table and the records a book file holds.
 * collectBook walks the tree in order and reads each node's depth, title and slot data.
 * installChapters clears both, then rebuilds them from the records. Each node is tied to its table
 * entry by the slot number stored under Qt::UserRole.
 */
#include "studio/bookassembly.h"

#include "platform/ui/treeview.h"

#include <algorithm>

namespace qv {

qint32 slotOf(const QTreeWidgetItem *node)
{
    const QVariant slot = node ? node->data(0, Qt::UserRole) : QVariant();
    return slot.isValid() ? slot.toInt() : -1;
}

void setSlot(QTreeWidgetItem *node, qint32 slot)
{
    node->setData(0, Qt::UserRole, slot);
}

static qint32 depthOf(const QTreeWidgetItem *node)
{
    qint32 depth = 0;
    for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

BookData collectBook(const TreeView &tree, const ChapterTable &table, const BookSettings &settings)
{
    BookData book;
    book.settings = settings;
    for (const QTreeWidgetItem *node : tree.itemsInTreeOrder()) {
        const qint32 slot = slotOf(node);
        ChapterRecord record;
        record.level = depthOf(node);
        record.title = node->text(0);
        // A node whose slot is not handed out still gives a record, but with the default id and
        // content.
        if (table.isHandedOut(slot)) {
            record.id = table.arrRazdelId[slot];
            record.content = table.arrRazdel[slot];
        }
        book.chapters.append(record);
    }
    return book;
}

void installChapters(const QList<ChapterRecord> &chapters, TreeView &tree, ChapterTable &table)
{
    tree.clear();
    table.resetTable();
    QList<qint32> levels;
    for (const ChapterRecord &record : chapters)
        levels.append(record.level);
    const QList<int> parents = parentsFromLevels(levels);
    QList<QTreeWidgetItem *> nodes;
    for (qsizetype k = 0; k < chapters.size(); ++k) {
        // A negative parents[k] makes a top-level node; otherwise the node goes under
        // nodes[parents[k]], which must already have been created.
        auto *node = parents[k] < 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(nodes[parents[k]]);
        node->setText(0, chapters[k].title);
        setSlot(node, qint32(k));
        nodes.append(node);
        table.arrRazdel[k] = chapters[k].content;
        table.arrRazdelId[k] = chapters[k].id;
        table.maxRazdelId = std::max(table.maxRazdelId, chapters[k].id);
    }
    // An empty list still leaves lastRazdel at 0: size 0 gives max(0, -1) = 0.
    table.lastRazdel = qint32(std::max<qsizetype>(0, chapters.size() - 1));
    if (!nodes.isEmpty())
        tree.setCurrentItem(nodes.first());
}

} // namespace qv
