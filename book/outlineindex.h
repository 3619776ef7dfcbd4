#pragma once
// Lookups over a chapter tree in tree order (chaptertreerules.h) that would otherwise scan it:
// a chapter's position by its slot, its parent and its row under the parent, a parent's children.
// Built in one pass, so an item view over a book of thousands of chapters asks each in constant
// time; it describes the tree it was built from and is rebuilt when that changes.

#include "book/chapternode.h"

#include <QHash>
#include <QList>

namespace qv {

class OutlineIndex {
public:
    OutlineIndex() = default;
    explicit OutlineIndex(const QList<ChapterNode> &tree);

    // The first chapter with that slot, or -1.
    qsizetype positionOfSlot(qint32 slot) const { return m_positionOfSlot.value(slot, -1); }
    // As parentOf: -1 at the top level.
    qsizetype parentOf(qsizetype node) const { return m_parent[node]; }
    // Its place among its parent's children.
    int rowOf(qsizetype node) const { return m_row[node]; }
    // The children of `parent` (-1: the top-level chapters), in order.
    const QList<qsizetype> &childrenOf(qsizetype parent) const { return m_children[parent + 1]; }

private:
    QHash<qint32, qsizetype> m_positionOfSlot;
    QList<qsizetype> m_parent;
    QList<int> m_row;
    QList<QList<qsizetype>> m_children;  // [parent + 1]
};

} // namespace qv
