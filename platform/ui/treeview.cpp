#include "platform/ui/treeview.h"

#include <QTreeWidgetItemIterator>

namespace qv {

TreeView::TreeView(QWidget *parent) : ClickReporting(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Both walk the tree only as far as the node asked for: a book of thousands of chapters mostly
// asks near its start.
int TreeView::absoluteIndex(const QTreeWidgetItem *item) const
{
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeView *>(this)); item && *it; ++it, ++index) {
        if (*it == item)
            return index;
    }
    return -1;
}

QTreeWidgetItem *TreeView::itemAtAbsoluteIndex(int index) const
{
    if (index < 0)
        return nullptr;
    QTreeWidgetItemIterator it(const_cast<TreeView *>(this));
    for (int k = 0; k < index && *it; ++k)
        ++it;
    return *it;
}

void TreeView::reportClick() { emit anyClick(); }

} // namespace qv
