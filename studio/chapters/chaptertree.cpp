#include "studio/chapters/chaptertree.h"

#include "book/chaptertreemodel.h"
#include "book/chaptertreerules.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qv {

ChapterTree::ChapterTree(QWidget *parent) : ClickReporting(parent), m_pendingTitleDelay(new QTimer(this))
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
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

void ChapterTree::setChapterModel(ChapterTreeModel *model)
{
    disconnect(m_selectFirstOnReset);
    setModel(model);
    // After the view's own handling of the reset, which clears the selection.
    m_selectFirstOnReset = connect(model, &QAbstractItemModel::modelReset, this,
                                   [this] { setCurrentIndex(this->model()->index(0, 0)); });
}

ChapterTreeModel *ChapterTree::chapterModel() const
{
    return qobject_cast<ChapterTreeModel *>(model());
}

qsizetype ChapterTree::selectedPosition() const
{
    const ChapterTreeModel *chapters = chapterModel();
    return chapters ? chapters->positionOf(currentIndex()) : -1;
}

qint32 ChapterTree::selectedSlot() const
{
    const QVariant slot = currentIndex().data(Qt::UserRole);
    return slot.isValid() ? slot.toInt() : -1;
}

void ChapterTree::selectNode(const QModelIndex &node)
{
    for (QModelIndex parent = node.parent(); parent.isValid(); parent = parent.parent())
        expand(parent);
    setCurrentIndex(node);
    scrollTo(node);
}

void ChapterTree::editTitle(const QModelIndex &node)
{
    if (!node.isValid())
        return;
    scrollTo(node);
    QTreeView::edit(node);
}

void ChapterTree::takeFocus()
{
    if (state() != EditingState)
        setFocus();
}

void ChapterTree::reportClick() { emit anyClick(); }

void ChapterTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();  // the pop-up menu acts on the selected chapter: select nothing here
        return;
    }
    const QPoint at = event->position().toPoint();
    // On a title, not on empty space or an expand button: only such a press may start a drag.
    m_pressedOnNode = visualRect(indexAt(at)).contains(at);
    ClickReporting::mousePressEvent(event);
}

void ChapterTree::mouseMoveEvent(QMouseEvent *event)
{
    // Qt would select the nodes a press on empty space is dragged over.
    if ((event->buttons() & Qt::LeftButton) && !m_pressedOnNode) {
        event->accept();
        return;
    }
    ClickReporting::mouseMoveEvent(event);
}

void ChapterTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_pressedOnNode = false;
    ClickReporting::mouseReleaseEvent(event);
}

void ChapterTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    ClickReporting::mouseDoubleClickEvent(event);
}

void ChapterTree::startDrag(Qt::DropActions)
{
    // A drop moves the chapter; the copy action is how it tells this view that it did (dropEvent).
    ClickReporting::startDrag(Qt::MoveAction | Qt::CopyAction);
}

QModelIndex ChapterTree::dropTargetAt(const QDropEvent *event) const
{
    if (event->source() != this || !chapterModel())
        return {};
    const QModelIndex target = indexAt(event->position().toPoint());
    return acceptsDrop(selectedPosition(), chapterModel()->positionOf(target)) ? target : QModelIndex();
}

void ChapterTree::setDropTarget(const QModelIndex &target)
{
    if (target == m_dropTarget)
        return;
    m_dropTarget = target;
    viewport()->update();
}

void ChapterTree::dragEnterEvent(QDragEnterEvent *event)
{
    // Only chapters of this tree are dropped here, whatever the model would take.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    setState(DraggingState);
    event->accept();
}

void ChapterTree::dragMoveEvent(QDragMoveEvent *event)
{
    ClickReporting::dragMoveEvent(event);  // auto-scrolls; its verdict is replaced by ours
    const QModelIndex target = dropTargetAt(event);
    setDropTarget(target);
    if (target.isValid()) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ChapterTree::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget({});
    ClickReporting::dragLeaveEvent(event);
}

void ChapterTree::dropEvent(QDropEvent *event)
{
    const QModelIndex target = dropTargetAt(event);
    setDropTarget({});
    stopAutoScroll();
    setState(NoState);
    if (!target.isValid()) {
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
    ClickReporting::paintEvent(event);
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
    const bool editing = ClickReporting::edit(index, trigger, event);
    if (editing && trigger != NoEditTriggers)
        m_editedIndex = index;
    return editing;
}

void ChapterTree::commitData(QWidget *editor)
{
    const QPersistentModelIndex node = m_editedIndex;
    const QString before = node.data().toString();
    ClickReporting::commitData(editor);
    if (node.isValid() && node.data().toString() != before)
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
    ClickReporting::focusOutEvent(event);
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
    return ClickReporting::eventFilter(watched, event);
}

} // namespace qv
