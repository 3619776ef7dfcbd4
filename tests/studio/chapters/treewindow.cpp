#include "treewindow.h"

#include "studio/chapters/chaptertree.h"

#include <QLineEdit>

namespace qv::test {

void TreeWindowTest::openShape(const QString &shape)
{
    start({writeBook(QStringLiteral("book.qvb"), bookOfShape(shape))});
}

QTreeWidgetItem *TreeWindowTest::node(const QString &name) const
{
    return nodeNamed(*frm->tvContent, name);
}

void TreeWindowTest::select(const QString &name)
{
    frm->tvContent->setCurrentItem(node(name));
}

QString TreeWindowTest::selectedName() const
{
    const QTreeWidgetItem *selected = frm->tvContent->currentItem();
    return selected ? selected->text(0) : QString();
}

QString TreeWindowTest::shape() const
{
    return shapeOf(*frm->tvContent);
}

QLineEdit *TreeWindowTest::titleEditor() const
{
    for (QLineEdit *editor : frm->tvContent->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QString TreeWindowTest::slotText(qint32 slot) const
{
    return plainText(frm->openBook().content(slot));
}

} // namespace qv::test
