#include "book/openbook.h"

#include <algorithm>

namespace qv {

void OpenBook::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

BookData OpenBook::bookData() const
{
    BookData book;
    book.settings = settings;
    book.chapters.reserve(outline.size());
    for (const ChapterNode &node : outline) {
        ChapterRecord record;
        record.level = node.level;
        record.title = node.title;
        if (isHandedOut(node.slot)) {
            record.id = arrRazdelId[node.slot];
            record.content = arrRazdel[node.slot];
        }
        book.chapters.append(record);
    }
    return book;
}

void OpenBook::installChapters(const QList<ChapterRecord> &chapters)
{
    resetTable();
    outline.clear();
    QList<qint32> levels;
    for (const ChapterRecord &record : chapters)
        levels.append(record.level);
    const QList<int> parents = parentsFromLevels(levels);
    for (qsizetype k = 0; k < chapters.size(); ++k) {
        const qint32 depth = parents[k] < 0 ? 0 : outline[parents[k]].level + 1;
        outline.append({depth, qint32(k), chapters[k].title});
        arrRazdel[k] = chapters[k].content;
        arrRazdelId[k] = chapters[k].id;
        maxRazdelId = std::max(maxRazdelId, chapters[k].id);
    }
    lastRazdel = qint32(std::max<qsizetype>(0, chapters.size() - 1));
}

void OpenBook::startNew(const QString &title)
{
    resetTable();
    outline = {{0, 0, title}};
}

} // namespace qv
