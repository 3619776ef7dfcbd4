#pragma once
// The open book's chapter tree as an item model, for a tree view: one row per chapter under its
// parent, its title as the text and its slot as the user data. An index names its chapter by
// the chapter's slot, so it stays with the chapter when chapters move. Titles are edited in
// place; a chapter dragged onto a row is moved with moveRows, by the tree's own rules; chapters
// added, removed or moved through the model arrive in its views as rows inserted, removed or
// moved, a whole new tree as a reset.

#include "book/openbook.h"
#include "book/outlineindex.h"

#include <QAbstractItemModel>
#include <functional>
#include <optional>

namespace qv {

class ChapterTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ChapterTreeModel(OpenBook &book, QObject *parent = nullptr);

    // The chapter at a position of the book's outline, and back; an invalid index for none.
    QModelIndex indexAt(qsizetype position) const;
    qsizetype positionOf(const QModelIndex &index) const;

    // OpenBook's addChapter and removeChapter, told to the views over the model as rows inserted
    // and removed. addChapter returns the new chapter's index.
    QModelIndex addChapter(qsizetype selected, ChapterPlace place, qint32 slot, const QString &title);
    void removeChapter(qsizetype node);
    // OpenBook's moveChapter and dropChapter, told to the views as one row moved: the moved
    // chapter's index, or an invalid one when the tree did not change.
    QModelIndex moveChapter(qsizetype node, ChapterMove move);
    QModelIndex dropChapter(qsizetype node, qsizetype target);
    // A change of the whole tree (a book opened or started), made by `replace` on the book: the
    // views start afresh.
    void replaceTree(const std::function<void()> &replace);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // One chapter at a time, with its subchapters. Moves that the tree's rules refuse (into its
    // own subtree, or to where it already is) return false and change nothing.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count, const QModelIndex &destinationParent,
                  int destinationChild) override;

private:
    // The chapter with that slot, or an invalid index.
    QModelIndex indexOfSlot(qint32 slot) const;
    // The position of the row-th child of the chapter at `parent` (-1: the top level), or -1.
    qsizetype childAt(qsizetype parent, int row) const;
    // The lookups over the book's outline as it is now.
    const OutlineIndex &lookup() const;

    OpenBook &m_book;
    mutable OutlineIndex m_index;
    mutable std::optional<quint64> m_indexedShape;  // the outline's shape m_index was built from
};

} // namespace qv
