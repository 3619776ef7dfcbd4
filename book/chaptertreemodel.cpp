/*
 * Presents an OpenBook's outline, a flat pre-order list of ChapterNodes, as a single-column Qt
 * item model. Each index carries its chapter's slot as its internal id, so an index keeps naming
 * the same chapter when edits shift positions. Positions, rows, parents and children come from a
 * cached OutlineIndex, which is rebuilt whenever the book's outline shape changes. Add, remove,
 * move, drop and replace wrap the matching OpenBook call in Qt's begin and end notifications, so
 * attached views follow each change.
 */
#include "book/chaptertreemodel.h"

namespace qv {

ChapterTreeModel::ChapterTreeModel(OpenBook &book, QObject *parent) : QAbstractItemModel(parent), m_book(book)
{
}

// The index is rebuilt only when outlineShape differs from the shape it was built for, so queries
// between changes reuse it.
const OutlineIndex &ChapterTreeModel::lookup() const
{
    if (m_indexedShape != m_book.outlineShape()) {
        m_index = OutlineIndex(m_book.outline());
        m_indexedShape = m_book.outlineShape();
    }
    return m_index;
}

qsizetype ChapterTreeModel::positionOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    // An index names its chapter by the slot, which a slot number always fits.
    return lookup().positionOfSlot(qint32(index.internalId()));
}

QModelIndex ChapterTreeModel::indexAt(qsizetype position) const
{
    if (position < 0 || position >= m_book.outline().size())
        return {};
    return createIndex(lookup().rowOf(position), 0, quintptr(m_book.outline()[position].slot));
}

qsizetype ChapterTreeModel::childAt(qsizetype parent, int row) const
{
    const QList<qsizetype> &children = lookup().childrenOf(parent);
    // A row outside the children gives -1; a parent of -1 stands for the top level.
    return row >= 0 && row < children.size() ? children[row] : -1;
}

QModelIndex ChapterTreeModel::addChapter(qsizetype selected, ChapterPlace place, qint32 slot, const QString &title)
{
    // Where OpenBook puts it: the last child of the selected chapter or of its parent.
    const bool known = selected >= 0 && selected < m_book.outline().size();
    // Parent and row are computed before the book changes, because beginInsertRows needs the tree
    // as it is now. For example, a Child of selected chapter 3 that has two children goes under 3
    // at row 2, last. An unknown selection goes to the top level.
    const qsizetype parent = !known ? -1 : place == ChapterPlace::Child ? selected : lookup().parentOf(selected);
    const int row = int(lookup().childrenOf(parent).size());
    beginInsertRows(indexAt(parent), row, row);
    const qsizetype added = m_book.addChapter(selected, place, slot, title);
    endInsertRows();
    return indexAt(added);
}

void ChapterTreeModel::removeChapter(qsizetype node)
{
    const QModelIndex chapter = indexAt(node);
    if (!chapter.isValid())
        return;
    beginRemoveRows(chapter.parent(), chapter.row(), chapter.row());
    m_book.removeChapter(node);
    endRemoveRows();
}

QModelIndex ChapterTreeModel::moveChapter(qsizetype node, ChapterMove move)
{
    const QModelIndex chapter = indexAt(node);
    // The move is tried on a copy only to learn where the chapter ends up; the book itself is
    // changed through moveRows, so views get beginMoveRows.
    QList<ChapterNode> moved = m_book.outline();
    const std::optional<qsizetype> at = chapter.isValid() ? qv::moveChapter(moved, node, move) : std::nullopt;
    if (!at)
        return {};
    // A command may also move other chapters on the way (Left moves a childless chapter's former
    // parent), but the tree it leaves differs from the one before by this chapter's place alone:
    // before its new next sibling, or last under its new parent.
    const qsizetype parent = parentOf(moved, *at);
    const qsizetype next = subtreeEnd(moved, *at);
    const QModelIndex destination = parent < 0 ? QModelIndex() : indexOfSlot(moved[parent].slot);
    // The node just past the moved subtree is the next sibling only when it has the same level. In
    // [A level 0, B level 1, C level 1], moving to B gives next = C, so the row is C's row; moving
    // to C gives next = 3, the end, so the row is rowCount. beginMoveRows wants rows in the tree
    // before the move, so the sibling's row is looked up through its slot in the current tree.
    const bool hasNext = next < moved.size() && moved[next].level == moved[*at].level;
    const int row = hasNext ? indexOfSlot(moved[next].slot).row() : rowCount(destination);
    const qint32 slot = moved[*at].slot;
    if (!moveRows(chapter.parent(), chapter.row(), 1, destination, row))
        return {};
    return indexOfSlot(slot);
}

QModelIndex ChapterTreeModel::dropChapter(qsizetype node, qsizetype target)
{
    const QModelIndex chapter = indexAt(node);
    const QModelIndex before = indexAt(target);
    // The chapter is placed before the target, under the target's parent, and only when
    // acceptsDrop allows it.
    if (!chapter.isValid() || !before.isValid() || !acceptsDrop(node, target))
        return {};
    const qint32 slot = m_book.outline()[node].slot;
    if (!moveRows(chapter.parent(), chapter.row(), 1, before.parent(), before.row()))
        return {};
    return indexOfSlot(slot);
}

void ChapterTreeModel::replaceTree(const std::function<void()> &replace)
{
    beginResetModel();
    try {
        replace();
    } catch (...) {
        // Keeps begin and end paired even when `replace` throws, before the exception goes on.
        endResetModel();  // the views show whatever the book holds now
        throw;
    }
    endResetModel();
}

QModelIndex ChapterTreeModel::indexOfSlot(qint32 slot) const
{
    return indexAt(lookup().positionOfSlot(slot));
}

QModelIndex ChapterTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const qsizetype of = parent.isValid() ? positionOf(parent) : -1;
    // A valid parent that is not found yields no index rather than a top-level child.
    const qsizetype child = parent.isValid() && of < 0 ? -1 : childAt(of, row);
    return child < 0 ? QModelIndex() : createIndex(row, 0, quintptr(m_book.outline()[child].slot));
}

QModelIndex ChapterTreeModel::parent(const QModelIndex &child) const
{
    const qsizetype position = positionOf(child);
    return position < 0 ? QModelIndex() : indexAt(lookup().parentOf(position));
}

int ChapterTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    if (!parent.isValid())
        return int(lookup().childrenOf(-1).size());
    const qsizetype position = positionOf(parent);
    return position < 0 ? 0 : int(lookup().childrenOf(position).size());
}

int ChapterTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ChapterTreeModel::data(const QModelIndex &index, int role) const
{
    const qsizetype position = positionOf(index);
    if (position < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_book.outline()[position].title;
    case Qt::UserRole:
        return m_book.outline()[position].slot;
    default:
        return {};
    }
}

bool ChapterTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const qsizetype position = positionOf(index);
    if (position < 0 || role != Qt::EditRole)
        return false;
    // Only the display and edit roles are reported changed, because the slot in UserRole stays the
    // same.
    m_book.renameChapter(position, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ChapterTreeModel::flags(const QModelIndex &index) const
{
    // The root accepts drops, so chapters can be dropped at the top level.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

bool ChapterTreeModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                                const QModelIndex &destinationParent, int destinationChild)
{
    const qsizetype from = sourceParent.isValid() ? positionOf(sourceParent) : -1;
    const qsizetype to = destinationParent.isValid() ? positionOf(destinationParent) : -1;
    const qsizetype node = childAt(from, sourceRow);
    if (count != 1 || node < 0 || (destinationParent.isValid() && to < 0))
        return false;
    const qsizetype before = childAt(to, destinationChild);
    // A row past the last child is accepted only when it equals rowCount exactly, meaning
    // appended; any other missing row is refused.
    if (before < 0 && destinationChild != rowCount(destinationParent))
        return false;
    // Qt refuses a move into the chapter's own subtree and one to where it already is, as the
    // tree's rules do.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    // A chapter already at the destination row means the moved chapter goes before it; at the end
    // of the children, moveChapterInto puts it into `to`, which is -1 for the top level.
    if (before >= 0)
        m_book.dropChapter(node, before);
    else
        m_book.moveChapterInto(node, to);
    endMoveRows();
    return true;
}

} // namespace qv
