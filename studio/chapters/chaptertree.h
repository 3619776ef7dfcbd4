#pragma once
// The studio's chapter tree: the book's table of contents, one node per chapter, a view of the
// open book's chapter tree model (book/chaptertreemodel.h), which it follows.
//
// It behaves as the chapter commands need rather than as Qt's item views do by default:
// - Only the left button selects and clicks (anyClick, as in every tree of the programs). A
//   right click opens the pop-up menu over the selected chapter without selecting the node
//   under the mouse, and raises no tree click.
// - A press on empty space followed by a move selects nothing (no rubber-band selection).
// - Pressing on a node and moving drags that chapter; a drop puts it directly before the node
//   under the mouse (never "onto" or "after" it), and only the window decides what that does.
// - Titles are edited in place (a second click on the selected node, F2, or editTitle()). The
//   second click opens the title only once it has turned out to be no double click; a press
//   anywhere before then (the author went on to the page) keeps it closed.
// - A new tree (a book opened or started) comes with its first chapter selected.

#include "platform/ui/clickreporting.h"

#include <QPersistentModelIndex>
#include <QTreeView>

class QTimer;

namespace qv {

class ChapterTreeModel;

class ChapterTree : public ClickReporting<QTreeView> {
    Q_OBJECT
public:
    explicit ChapterTree(QWidget *parent = nullptr);

    // The tree shows the model's chapters (in place of any model before); the caller keeps it.
    void setChapterModel(ChapterTreeModel *model);
    ChapterTreeModel *chapterModel() const;

    // The selected chapter's position in the book's tree order, and its slot; -1 for none.
    qsizetype selectedPosition() const;
    qint32 selectedSlot() const;

    // Selects the node and shows it, expanding its ancestors.
    void selectNode(const QModelIndex &node);
    // Starts in-place editing of the node's title.
    void editTitle(const QModelIndex &node);
    // Gives the tree the keyboard focus; a title being edited keeps it, so the edit stays open.
    void takeFocus();

signals:
    void anyClick();
    // An in-place edit was confirmed with a title different from the one before.
    void titleEdited(const QModelIndex &node);
    // The selected (dragged) chapter was dropped on `target`, which the drop rule allowed.
    void chapterDropped(const QModelIndex &target);

protected:
    void reportClick() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void commitData(QWidget *editor) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The node under a drag, when the drag is ours and may be dropped there.
    QModelIndex dropTargetAt(const QDropEvent *event) const;
    void setDropTarget(const QModelIndex &target);
    void openPendingTitle();
    void cancelPendingTitle();

    bool m_pressedOnNode = false;
    QPersistentModelIndex m_dropTarget;  // where the dragged chapter would land (before it)
    QPersistentModelIndex m_editedIndex;
    QPersistentModelIndex m_pendingTitle;  // clicked again while selected, not yet open
    QTimer *m_pendingTitleDelay;
    QMetaObject::Connection m_selectFirstOnReset;
};

} // namespace qv
