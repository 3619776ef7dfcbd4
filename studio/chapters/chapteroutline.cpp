#include "studio/chapters/chapteroutline.h"

#include "studio/chapters/chaptertree.h"

#include <algorithm>

namespace qv {

qint32 slotOf(const QTreeWidgetItem *node)
{
    const QVariant slot = node ? node->data(0, Qt::UserRole) : QVariant();
    return slot.isValid() ? slot.toInt() : -1;
}

void setSlot(QTreeWidgetItem *node, qint32 slot)
{
    node->setData(0, Qt::UserRole, slot);
}

QList<ChapterNode> outlineOf(const ChapterTree &tree)
{
    QList<ChapterNode> outline;
    for (const QTreeWidgetItem *node : tree.itemsInTreeOrder())
        outline.append({ChapterTree::levelOf(node), slotOf(node), node->text(0)});
    return outline;
}

void showOutline(ChapterTree &tree, const QList<ChapterNode> &outline)
{
    tree.clear();
    QList<QTreeWidgetItem *> path;  // path[d]: the last node at depth d
    for (const ChapterNode &chapter : outline) {
        const qsizetype depth = std::min<qsizetype>(chapter.level, path.size());
        auto *node = depth == 0 ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(path[depth - 1]);
        node->setText(0, chapter.title);
        setSlot(node, chapter.slot);
        path.resize(depth);
        path.append(node);
    }
    if (tree.topLevelItemCount() > 0)
        tree.setCurrentItem(tree.topLevelItem(0));
}

} // namespace qv
