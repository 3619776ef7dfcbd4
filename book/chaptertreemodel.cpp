#include "book/chaptertreemodel.h"

namespace qv {

ChapterTreeModel::ChapterTreeModel(OpenBook &book, QObject *parent) : QAbstractItemModel(parent), m_book(book)
{
}

qsizetype ChapterTreeModel::positionOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    const QList<ChapterNode> &outline = m_book.outline();
    for (qsizetype k = 0; k < outline.size(); ++k)
        if (quintptr(outline[k].slot) == index.internalId())
            return k;
    return -1;
}

QModelIndex ChapterTreeModel::indexAt(qsizetype position) const
{
    if (position < 0 || position >= m_book.outline().size())
        return {};
    return createIndex(rowOf(position), 0, quintptr(m_book.outline()[position].slot));
}

qsizetype ChapterTreeModel::childAt(qsizetype parent, int row) const
{
    const QList<ChapterNode> &outline = m_book.outline();
    const qsizetype end = parent < 0 ? outline.size() : subtreeEnd(outline, parent);
    for (qsizetype k = parent + 1; k < end; k = subtreeEnd(outline, k), --row)
        if (row == 0)
            return k;
    return -1;
}

int ChapterTreeModel::rowOf(qsizetype position) const
{
    const QList<ChapterNode> &outline = m_book.outline();
    int row = 0;
    for (qsizetype k = parentOf(outline, position) + 1; k < position; k = subtreeEnd(outline, k))
        ++row;
    return row;
}

QModelIndex ChapterTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const qsizetype child = childAt(parent.isValid() ? positionOf(parent) : -1, row);
    return child < 0 ? QModelIndex() : createIndex(row, 0, quintptr(m_book.outline()[child].slot));
}

QModelIndex ChapterTreeModel::parent(const QModelIndex &child) const
{
    const qsizetype position = positionOf(child);
    return position < 0 ? QModelIndex() : indexAt(parentOf(m_book.outline(), position));
}

int ChapterTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const qsizetype first = parent.isValid() ? positionOf(parent) : -1;
    int rows = 0;
    while (childAt(first, rows) >= 0)
        ++rows;
    return rows;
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
    m_book.renameChapter(position, value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ChapterTreeModel::flags(const QModelIndex &index) const
{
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
    if (before < 0 && destinationChild != rowCount(destinationParent))
        return false;
    // Qt refuses a move into the chapter's own subtree and one to where it already is, as the
    // tree's rules do.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    if (before >= 0)
        m_book.dropChapter(node, before);
    else
        m_book.moveChapterInto(node, to);
    endMoveRows();
    return true;
}

} // namespace qv
