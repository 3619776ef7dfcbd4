#include "studio/chapters/chaptertree.h"

#include "book/chaptertreerules.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qv {

ChapterTree::ChapterTree(QWidget *parent) : TreeView(parent), m_pendingTitleDelay(new QTimer(this))
{
    m_pendingTitleDelay->setSingleShot(true);
    connect(m_pendingTitleDelay, &QTimer::timeout, this, &ChapterTree::openPendingTitle);
    // Not InternalMove: that mode refuses the copy action with which a drop tells the view not to
    // remove the dragged rows itself after moving them.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Qt's indicator offers "on" and "after" a node; a chapter only ever lands before one.
    setDropIndicatorShown(false);
    // A double click expands or collapses, as in any tree; a second click on the selected
    // node or F2 edits its title.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void ChapterTree::selectNode(QTreeWidgetItem *node)
{
    for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    setCurrentItem(node);
    scrollToItem(node);
}

void ChapterTree::editTitle(QTreeWidgetItem *node)
{
    if (!node)
        return;
    scrollToItem(node);
    editItem(node);
}

void ChapterTree::takeFocus()
{
    if (state() != EditingState)
        setFocus();
}

void ChapterTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();  // the pop-up menu acts on the selected chapter: select nothing here
        return;
    }
    const QPoint at = event->position().toPoint();
    const QTreeWidgetItem *node = itemAt(at);
    // On a title, not on empty space or an expand button: only such a press may start a drag.
    m_pressedOnNode = node && visualItemRect(node).contains(at);
    TreeView::mousePressEvent(event);
}

void ChapterTree::mouseMoveEvent(QMouseEvent *event)
{
    // Qt would select the nodes a press on empty space is dragged over.
    if ((event->buttons() & Qt::LeftButton) && !m_pressedOnNode) {
        event->accept();
        return;
    }
    TreeView::mouseMoveEvent(event);
}

void ChapterTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_pressedOnNode = false;
    TreeView::mouseReleaseEvent(event);
}

void ChapterTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    TreeView::mouseDoubleClickEvent(event);
}

QTreeWidgetItem *ChapterTree::dropTargetAt(const QDropEvent *event) const
{
    if (event->source() != this)
        return nullptr;
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    return acceptsDrop(absoluteIndex(currentItem()), absoluteIndex(target)) ? target : nullptr;
}

void ChapterTree::setDropTarget(QTreeWidgetItem *target)
{
    const QPersistentModelIndex index(target ? indexFromItem(target) : QModelIndex());
    if (index == m_dropTarget)
        return;
    m_dropTarget = index;
    viewport()->update();
}

void ChapterTree::dragMoveEvent(QDragMoveEvent *event)
{
    TreeView::dragMoveEvent(event);  // auto-scrolls; its verdict is replaced by ours
    QTreeWidgetItem *target = dropTargetAt(event);
    setDropTarget(target);
    if (target) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ChapterTree::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(nullptr);
    TreeView::dragLeaveEvent(event);
}

void ChapterTree::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = dropTargetAt(event);
    setDropTarget(nullptr);
    stopAutoScroll();
    setState(NoState);
    if (!target) {
        event->ignore();
        return;
    }
    // The window moves the chapter. A copy action tells the drag's source, this same view, not
    // to remove the dragged rows as it would after a move (and it would, the moved chapter).
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit chapterDropped(target);
}

void ChapterTree::paintEvent(QPaintEvent *event)
{
    TreeView::paintEvent(event);
    if (!m_dropTarget.isValid())
        return;
    const QRect row = visualRect(m_dropTarget);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(row.topLeft(), row.topRight());
}

QItemSelectionModel::SelectionFlags ChapterTree::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // One chapter is always selected: nothing deselects it (Qt would on a click on empty space
    // or a Ctrl click), and only a press on a node or the keyboard selects another.
    const bool pointerMove = event && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease);
    if (!index.isValid() || pointerMove)
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

bool ChapterTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (trigger == SelectedClicked) {
        // Qt would open the title after the double-click time whatever happened meanwhile, and
        // take the keys the author meant for the page clicked in since.
        if (!editTriggers().testFlag(SelectedClicked) || state() == EditingState)
            return false;
        m_pendingTitle = index;
        qApp->installEventFilter(this);
        m_pendingTitleDelay->start(QApplication::doubleClickInterval());
        return true;
    }
    if (trigger != NoEditTriggers) {
        // Every title is editable, whoever made the node (start-up, a book file, a command).
        if (QTreeWidgetItem *node = itemFromIndex(index); node && !(node->flags() & Qt::ItemIsEditable))
            node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    const bool editing = TreeView::edit(index, trigger, event);
    if (editing && trigger != NoEditTriggers)
        m_editedIndex = index;
    return editing;
}

void ChapterTree::commitData(QWidget *editor)
{
    QTreeWidgetItem *node = itemFromIndex(m_editedIndex);
    const QString before = node ? node->text(0) : QString();
    TreeView::commitData(editor);
    if (node && node->text(0) != before)
        emit titleEdited(node);
}

void ChapterTree::openPendingTitle()
{
    const QPersistentModelIndex title = m_pendingTitle;
    cancelPendingTitle();
    if (title.isValid() && title == currentIndex() && isVisible() && hasFocus())
        edit(title, AllEditTriggers, nullptr);
}

void ChapterTree::cancelPendingTitle()
{
    m_pendingTitleDelay->stop();
    m_pendingTitle = QPersistentModelIndex();
    qApp->removeEventFilter(this);
}

void ChapterTree::focusOutEvent(QFocusEvent *event)
{
    cancelPendingTitle();
    TreeView::focusOutEvent(event);
}

bool ChapterTree::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application only while a title waits to open: any press, also the
    // second of a double click, means the author is doing something else.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        cancelPendingTitle();
        break;
    default:
        break;
    }
    return TreeView::eventFilter(watched, event);
}

} // namespace qv
