/*
 * Converts between the chapter tree widget and a flat outline of level, slot and title entries.
 * outlineOf walks the tree depth first, and showOutline rebuilds the tree from scratch.
 * followOutline instead reorders the existing nodes to match a new outline, finding each one by
 * the slot stored under Qt::UserRole, so nodes keep their data through a move.
 */
#include "studio/chapters/chapteroutline.h"

#include "studio/chapters/chaptertree.h"

#include <QHash>
#include <QSignalBlocker>
#include <algorithm>

namespace qv {

namespace {

// Pre-order: each node is appended before its children, and each child is one level deeper.
void appendOutline(const QTreeWidgetItem *node, qint32 level, QList<ChapterNode> &outline)
{
    outline.append({level, slotOf(node), node->text(0)});
    for (int k = 0; k < node->childCount(); ++k)
        appendOutline(node->child(k), level + 1, outline);
}

void collectExpanded(QTreeWidgetItem *node, QList<QTreeWidgetItem *> &expanded)
{
    if (node->isExpanded())
        expanded << node;
    for (int k = 0; k < node->childCount(); ++k)
        collectExpanded(node->child(k), expanded);
}

QList<QTreeWidgetItem *> childrenOf(const QTreeWidgetItem *node)
{
    QList<QTreeWidgetItem *> children;
    for (int k = 0; k < node->childCount(); ++k)
        children << node->child(k);
    return children;
}

} // namespace

qint32 slotOf(const QTreeWidgetItem *node)
{
    const QVariant slot = node ? node->data(0, Qt::UserRole) : QVariant();
    return slot.isValid() ? slot.toInt() : -1;
}

void setSlot(QTreeWidgetItem *node, qint32 slot)
{
    node->setData(0, Qt::UserRole, slot);
}

QList<ChapterNode> outlineOf(const ChapterTree &tree)
{
    QList<ChapterNode> outline;
    for (int k = 0; k < tree.topLevelItemCount(); ++k)
        appendOutline(tree.topLevelItem(k), 0, outline);
    return outline;
}

void showOutline(ChapterTree &tree, const QList<ChapterNode> &outline)
{
    tree.clear();
    QList<QTreeWidgetItem *> path;  // path[d]: the last node at depth d
    for (const ChapterNode &chapter : outline) {
        // A level more than one past the path is clamped. After a level-0 node, a level-3 entry
        // gets depth 1 and becomes that node's child.
        const qsizetype depth = std::min<qsizetype>(chapter.level, path.size());
        auto *node = depth == 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(path[depth - 1]);
        node->setText(0, chapter.title);
        setSlot(node, chapter.slot);
        // Cuts the path back to this depth, so later siblings and shallower nodes attach to the
        // right parent.
        path.resize(depth);
        path.append(node);
    }
    if (tree.topLevelItemCount() > 0)
        tree.setCurrentItem(tree.topLevelItem(0));
}

// Only the nodes whose children change give them up and take them back, so a move in a long
// book touches few nodes.
void followOutline(ChapterTree &tree, const QList<ChapterNode> &outline, qsizetype moved)
{
    const QList<QTreeWidgetItem *> nodes = tree.itemsInTreeOrder();
    QHash<qint32, QTreeWidgetItem *> nodeOfSlot;
    // A repeated slot would keep only the last such node here, so each slot is expected to appear
    // once.
    for (QTreeWidgetItem *node : nodes)
        nodeOfSlot.insert(slotOf(node), node);
    QTreeWidgetItem *root = tree.invisibleRootItem();
    QHash<QTreeWidgetItem *, QList<QTreeWidgetItem *>> wanted;  // each parent's children, in order
    QList<QTreeWidgetItem *> path;                               // path[d]: the last node at depth d
    for (const ChapterNode &chapter : outline) {
        QTreeWidgetItem *node = nodeOfSlot.value(chapter.slot);
        const qsizetype depth = std::min<qsizetype>(chapter.level, path.size());
        wanted[depth == 0 ? root : path[depth - 1]].append(node);
        path.resize(depth);
        path.append(node);
    }
    // Every node and the invisible root can be a parent. Only those whose child list differs from
    // the wanted one are rebuilt.
    QList<QTreeWidgetItem *> parents = nodes;
    parents << root;
    QList<QTreeWidgetItem *> changed;
    for (QTreeWidgetItem *parent : std::as_const(parents))
        if (childrenOf(parent) != wanted.value(parent))
            changed << parent;

    // Taking nodes out moves Qt's current item and forgets their subtrees' expansion: both are
    // put back, and no selection signal reaches the window meanwhile.
    const QSignalBlocker quiet(&tree);
    QTreeWidgetItem *selected = tree.currentItem();
    QList<QTreeWidgetItem *> expanded;
    // Only subtrees under changed parents are scanned, because only they are taken out.
    for (QTreeWidgetItem *parent : std::as_const(changed))
        for (QTreeWidgetItem *child : childrenOf(parent))
            collectExpanded(child, expanded);
    // Every changed parent gives up its children before any parent takes new ones, so a node
    // moving between two changed parents is never held by both.
    for (QTreeWidgetItem *parent : std::as_const(changed))
        parent->takeChildren();
    for (QTreeWidgetItem *parent : std::as_const(changed))
        parent->addChildren(wanted.value(parent));

    for (QTreeWidgetItem *node : std::as_const(expanded))
        node->setExpanded(true);
    // outline[moved] must exist and its slot must be in the tree. A moved top-level chapter has no
    // parent, so nothing opens.
    if (QTreeWidgetItem *parent = nodeOfSlot.value(outline[moved].slot)->parent())
        parent->setExpanded(true);
    if (selected) {
        tree.setCurrentItem(selected);
        tree.scrollToItem(selected);
    }
}

} // namespace qv
