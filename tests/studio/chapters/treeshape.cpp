#include "treeshape.h"

#include "tests/studio/studiotesting.h"

#include "studio/chapters/chapteroutline.h"
#include "studio/chapters/chaptertree.h"

#include <QStringList>

namespace qv::test {

namespace {

struct ShapeNode {
    int level;
    QString name;
};

QList<ShapeNode> parseShape(const QString &shape)
{
    QList<ShapeNode> nodes;
    for (const QString &word : shape.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        int level = 0;
        while (level < word.size() && word[level] == QLatin1Char('.'))
            ++level;
        nodes.append({level, word.mid(level)});
    }
    return nodes;
}

} // namespace

void buildTree(ChapterTree &tree, const QString &shape)
{
    tree.clear();
    QList<QTreeWidgetItem *> path;  // the last node at each level
    qint32 slot = 0;
    for (const ShapeNode &shapeNode : parseShape(shape)) {
        auto *node = new QTreeWidgetItem({shapeNode.name});
        setSlot(node, slot++);
        if (shapeNode.level == 0)
            tree.addTopLevelItem(node);
        else
            path[shapeNode.level - 1]->addChild(node);
        path.resize(shapeNode.level);
        path.append(node);
    }
}

BookData bookOfShape(const QString &shape)
{
    BookData book;
    qint32 id = 0;
    for (const ShapeNode &node : parseShape(shape))
        book.chapters.append({node.level, id++, node.name, chapterContent(QStringLiteral("Текст ") + node.name)});
    return book;
}

QString shapeOf(const ChapterTree &tree)
{
    QStringList words;
    for (const QTreeWidgetItem *node : tree.itemsInTreeOrder())
        words << QString(ChapterTree::levelOf(node), QLatin1Char('.')) + node->text(0);
    return words.join(QLatin1Char(' '));
}

QTreeWidgetItem *nodeNamed(const ChapterTree &tree, const QString &name)
{
    for (QTreeWidgetItem *node : tree.itemsInTreeOrder())
        if (node->text(0) == name)
            return node;
    return nullptr;
}

} // namespace qv::test
