#include "platform/ui/treeview.h"

#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

namespace qv {

TreeView::TreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QList<QTreeWidgetItem *> TreeView::itemsInTreeOrder() const
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(const_cast<TreeView *>(this)); *it; ++it)
        items << *it;
    return items;
}

int TreeView::absoluteIndex(const QTreeWidgetItem *item) const
{
    return item ? int(itemsInTreeOrder().indexOf(const_cast<QTreeWidgetItem *>(item))) : -1;
}

QTreeWidgetItem *TreeView::itemAtAbsoluteIndex(int index) const
{
    const QList<QTreeWidgetItem *> items = itemsInTreeOrder();
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

void TreeView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QTreeWidget::mousePressEvent(event);
}

void TreeView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (m_pressed) {
        m_pressed = false;
        emit anyClick();
    }
}

void TreeView::startDrag(Qt::DropActions supportedActions)
{
    m_pressed = false;  // a press that starts a drag is no click
    QTreeWidget::startDrag(supportedActions);
}

} // namespace qv
