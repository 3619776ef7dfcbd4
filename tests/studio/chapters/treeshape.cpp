/*
 * Converts between the shape notation and the chapters it describes. bookOfShape turns a shape's
 * outline into book data. shapeOf reads the tree view's model back into an outline and then into
 * notation, and nodeNamed finds a node by its title.
 */
#include "treeshape.h"

#include "tests/studio/studiotesting.h"

#include "studio/chapters/chaptertree.h"

namespace qv::test {

BookData bookOfShape(const QString &shape)
{
    BookData book;
    for (const ChapterNode &node : outlineOfShape(shape))
        book.chapters.append({node.level, node.slot, node.title, chapterContent(QStringLiteral("Текст ") + node.title)});
    return book;
}

QString shapeOf(const ChapterTree &tree)
{
    QList<ChapterNode> outline;
    for (const QModelIndex &node : treeNodes(tree)) {
        qint32 level = 0;
        // A node's level is its count of valid ancestors, so a top-level node, whose parent index
        // is invalid, gets level 0.
        for (QModelIndex parent = node.parent(); parent.isValid(); parent = parent.parent())
            ++level;
        outline.append({level, node.data(Qt::UserRole).toInt(), node.data().toString()});
    }
    return shapeOfOutline(outline);
}

QModelIndex nodeNamed(const ChapterTree &tree, const QString &name)
{
    for (const QModelIndex &node : treeNodes(tree))
        if (node.data().toString() == name)
            return node;
    return {};
}

} // namespace qv::test
