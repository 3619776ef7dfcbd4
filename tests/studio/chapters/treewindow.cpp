/*
 * TreeWindowTest's helpers, each reaching the window's chapter tree or open book through frm.
 * openShape writes a book of the given shape to book.qvb and starts the studio on it. The others
 * look nodes up by title and read the selection, expansion, shape, the open title editor and a
 * slot's text.
 */
#include "treewindow.h"

#include "studio/chapters/chaptertree.h"

#include <QLineEdit>

namespace qv::test {

void TreeWindowTest::openShape(const QString &shape)
{
    start({writeBook(QStringLiteral("book.qvb"), bookOfShape(shape))});
}

QModelIndex TreeWindowTest::node(const QString &name) const
{
    return nodeNamed(frm->chapterTree(), name);
}

void TreeWindowTest::select(const QString &name)
{
    frm->chapterTree().setCurrentIndex(node(name));
}

QString TreeWindowTest::selectedName() const
{
    return frm->chapterTree().currentIndex().data().toString();
}

bool TreeWindowTest::expanded(const QString &name) const
{
    return frm->chapterTree().isExpanded(node(name));
}

QString TreeWindowTest::shape() const
{
    return shapeOf(frm->chapterTree());
}

QLineEdit *TreeWindowTest::titleEditor() const
{
    // Only a visible line edit counts, so a hidden editor left among the viewport's children is
    // not taken for the open one.
    for (QLineEdit *editor : frm->chapterTree().viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QString TreeWindowTest::slotText(qint32 slot) const
{
    return plainText(frm->openBook().content(slot));
}

} // namespace qv::test
