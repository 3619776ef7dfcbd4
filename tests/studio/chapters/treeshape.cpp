#include "treeshape.h"

#include "tests/studio/studiotesting.h"

#include "studio/chapters/chapteroutline.h"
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
    return shapeOfOutline(outlineOf(tree));
}

QTreeWidgetItem *nodeNamed(const ChapterTree &tree, const QString &name)
{
    for (QTreeWidgetItem *node : tree.itemsInTreeOrder())
        if (node->text(0) == name)
            return node;
    return nullptr;
}

} // namespace qv::test
