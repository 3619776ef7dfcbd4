/*
 * Opens the embedded book and builds a detached tree of chapter nodes from the chapters' levels.
 * BookOpening runs this on a std::async thread and hands over the result once, through take().
 */
#include "reader/bookopening.h"

#include "reader/readerchaptertable.h"

#include <QTreeWidgetItem>

namespace qv {

OpenedBook::~OpenedBook() { qDeleteAll(m_topLevel); }

// The list is left empty, so the destructor no longer deletes nodes that now belong to the tree.
QList<QTreeWidgetItem *> OpenedBook::takeNodes() { return std::exchange(m_topLevel, {}); }

OpenedBook openBook(const QString &programPath)
{
    OpenedBook opened;
    opened.book = std::make_unique<EmbeddedBook>(programPath);
    if (!opened.book->present())
        return opened;
    opened.texts = opened.book->read();
    if (!opened.texts)
        return opened;
    const QList<ReaderChapter> &records = opened.texts->chapters;
    // Chapters beyond the chapter table's slot count get no node.
    const qsizetype count = qMin(records.size(), qsizetype(ReaderChapterTable::kSlots));
    QList<qint32> levels;
    levels.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        levels.append(records[k].level);
    const QList<int> parents = parentsFromLevels(levels);

    // Items outside a tree are plain data: they can be made here and handed to the tree later.
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        auto *node = new QTreeWidgetItem(QStringList(records[k].title));
        node->setData(0, Qt::UserRole, int(k));
        // nodes[parents[k]] relies on each parent index naming an earlier record, whose node is
        // already in the list.
        if (parents[k] < 0)
            opened.m_topLevel.append(node);
        else
            nodes[parents[k]]->addChild(node);
        nodes.append(node);
    }
    opened.nodeCount = int(count);
    return opened;
}

BookOpening::BookOpening(const QString &programPath)
    : m_result(std::async(std::launch::async, [programPath] { return openBook(programPath); }))
{
}

BookOpening::~BookOpening()
{
    // A future already taken is no longer valid, so only an opening that was never taken is waited
    // for.
    if (m_result.valid())
        m_result.wait();
}

OpenedBook BookOpening::take() { return m_result.get(); }

} // namespace qv
