/*
 * Builds all lookups in one pass with a stack of open ancestors: each node's parent is the deepest
 * open node shallower than it, and its row is how many children that parent had so far.
 */
#include "book/outlineindex.h"

namespace qv {

OutlineIndex::OutlineIndex(const QList<ChapterNode> &tree)
    : m_parent(tree.size()), m_row(tree.size()), m_children(tree.size() + 1)
{
    m_positionOfSlot.reserve(tree.size());
    QList<qsizetype> open;  // the chapters that may still get children, each deeper than the one before
    for (qsizetype k = 0; k < tree.size(); ++k) {
        // A repeated slot keeps its first position.
        if (!m_positionOfSlot.contains(tree[k].slot))
            m_positionOfSlot.insert(tree[k].slot, k);
        // Open nodes at the node's depth or deeper cannot be its ancestors, so they close.
        while (!open.isEmpty() && tree[open.last()].level >= tree[k].level)
            open.removeLast();
        const qsizetype parent = open.isEmpty() ? -1 : open.last();
        QList<qsizetype> &siblings = m_children[parent + 1];
        m_parent[k] = parent;
        m_row[k] = int(siblings.size());
        siblings.append(k);
        open.append(k);
    }
}

} // namespace qv
