/*
 * Keeps the open book's chapter tree and chapter table together. Every structural edit of the
 * outline goes through reshape, which grows the shape counter before handing out the list, so
 * anything worked out from an older shape is known to be stale; renames write the outline directly
 * and leave the counter alone. Tree edits are passed to the rules in chaptertreerules, and slot
 * access first checks that the slot was handed out.
 */
#include "book/openbook.h"

#include "platform/core/errors.h"

#include <algorithm>
#include <limits>

namespace qv {

void OpenBook::resetTable()
{
    m_arrRazdel = QList<QByteArray>(kMaxChapters);
    m_arrRazdelId = QList<qint32>(kMaxChapters, 0);
    m_lastRazdel = 0;
    m_maxRazdelId = 0;
    m_curRazdel = 0;
}

void OpenBook::requireRoomForChapter() const
{
    // Slots go up to the table's last index; once lastRazdel reaches size - 1 no slot is left.
    if (m_lastRazdel + 1 >= m_arrRazdel.size())
        throw Error(text::book::noChapterSlotLeft);
    if (m_maxRazdelId == std::numeric_limits<qint32>::max())
        throw Error(text::book::noChapterIdLeft);
}

qint32 OpenBook::allocateChapterSlot()
{
    // Checked before either counter moves, so a throw leaves the table as it was.
    requireRoomForChapter();
    ++m_lastRazdel;
    ++m_maxRazdelId;
    m_arrRazdelId[m_lastRazdel] = m_maxRazdelId;
    return m_lastRazdel;
}

void OpenBook::storeContent(qint32 slot, const QByteArray &content)
{
    if (isHandedOut(slot))
        m_arrRazdel[slot] = content;
}

void OpenBook::setCurRazdel(qint32 slot)
{
    if (isHandedOut(slot))
        m_curRazdel = slot;
}

void OpenBook::setModified(bool modified)
{
    // The signal fires only when the flag really changes.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

QList<ChapterNode> &OpenBook::reshape()
{
    // The counter grows even when the caller then leaves the tree as it was, as a refused move
    // does.
    ++m_outlineShape;
    return m_outline;
}

void OpenBook::replaceOutline(const QList<ChapterNode> &outline)
{
    reshape() = outline;
}

BookData OpenBook::bookData() const
{
    BookData book;
    book.settings = settings;
    book.chapters.reserve(m_outline.size());
    for (const ChapterNode &node : m_outline) {
        ChapterRecord record;
        record.level = node.level;
        record.title = node.title;
        record.id = chapterId(node.slot);
        record.content = content(node.slot);
        book.chapters.append(record);
    }
    return book;
}

void OpenBook::installChapters(const QList<ChapterRecord> &chapters)
{
    resetTable();
    reshape().clear();
    QList<qint32> levels;
    for (const ChapterRecord &record : chapters)
        levels.append(record.level);
    const QList<int> parents = parentsFromLevels(levels);
    for (qsizetype k = 0; k < chapters.size(); ++k) {
        // The depth is the parent's stored depth plus one, so a record's level decides only who
        // its parent is, not its depth.
        const qint32 depth = parents[k] < 0 ? 0 : m_outline[parents[k]].level + 1;
        m_outline.append({depth, qint32(k), chapters[k].title});
        m_arrRazdel[k] = chapters[k].content;
        m_arrRazdelId[k] = chapters[k].id;
        m_maxRazdelId = std::max(m_maxRazdelId, chapters[k].id);
    }
    // Slot 0 counts as handed out even for an empty list.
    m_lastRazdel = qint32(std::max<qsizetype>(0, chapters.size() - 1));
}

void OpenBook::startNew(const QString &title)
{
    resetTable();
    reshape() = {{0, 0, title}};
}

qsizetype OpenBook::addChapter(qsizetype selected, ChapterPlace place, qint32 slot, const QString &title)
{
    const bool known = selected >= 0 && selected < m_outline.size();
    // Sibling of B(1) in A(0), B(1), C(0): the parent is A, at is 2, giving A, B, the new chapter
    // at depth 1, then C.
    const qsizetype parent = !known ? -1 : place == ChapterPlace::Child ? selected : parentOf(m_outline, selected);
    const qsizetype at = parent < 0 ? m_outline.size() : subtreeEnd(m_outline, parent);
    reshape().insert(at, {parent < 0 ? 0 : m_outline[parent].level + 1, slot, title});
    return at;
}

void OpenBook::removeChapter(qsizetype node)
{
    if (node >= 0 && node < m_outline.size())
        reshape().remove(node, subtreeEnd(m_outline, node) - node);
}

void OpenBook::renameChapter(qsizetype node, const QString &title)
{
    // A rename leaves the shape counter alone.
    if (node >= 0 && node < m_outline.size())
        m_outline[node].title = title;
}

std::optional<qsizetype> OpenBook::moveChapter(qsizetype node, ChapterMove move)
{
    return qv::moveChapter(reshape(), node, move);
}

std::optional<qsizetype> OpenBook::dropChapter(qsizetype node, qsizetype target)
{
    return acceptsDrop(node, target) ? insertBefore(reshape(), node, target) : std::nullopt;
}

std::optional<qsizetype> OpenBook::moveChapterInto(qsizetype node, qsizetype parent)
{
    return makeLastChild(reshape(), node, parent);
}

} // namespace qv
