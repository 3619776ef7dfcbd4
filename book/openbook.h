#pragma once
// The book open in the studio, apart from any window: the chapter tree's shape (its chapters in
// tree order, each with its depth, slot and title), the chapters' contents in the chapter table's
// slots, the book settings, the file it was opened from or saved to, and whether it changed
// since. The tree's shape and the table change only through the methods below; the chapter tree
// on screen shows `outline()` and follows it, and exports, printing and compiling read the book
// from here.

#include "book/bookfile.h"
#include "book/chaptertreerules.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace qv {

namespace text::book {
// A new chapter needs a slot and an id of its own; slots of deleted chapters come back only
// when the book is opened again.
inline const QString noChapterSlotLeft = QStringLiteral(
    "Новый раздел не добавлен: в книге уже создан 10001 раздел, считая удалённые. "
    "Сохраните книгу и откройте её снова, чтобы освободить места удалённых разделов.");
inline const QString noChapterIdLeft = QStringLiteral("Новый раздел не добавлен: номера разделов в этой книге исчерпаны.");
} // namespace text::book

// Where a new chapter goes: after the selected one's last sibling, or after its last child.
enum class ChapterPlace { Sibling, Child };

class OpenBook : public QObject {
    Q_OBJECT
public:
    // Plain values, no setters: any settings are a book's, and the file commands set the file
    // name before the book is read from it and the stamp once it was read or written, so the book
    // has no rule of its own to keep between them.
    BookSettings settings;
    QString bookFileName;        // empty: the book has no file yet
    // The book file as it was opened or last saved; nothing for a new book.
    std::optional<FileStamp> bookFileStamp;

    // The chapter table: one content stream and one chapter id per slot (`arrRazdel`,
    // `arrRazdelId`), kMaxChapters slots. A tree node carries its slot number; slots are handed
    // out in increasing order and never reused while the book is open, and a slot not handed out
    // is empty, with id 0.

    // The highest slot handed out, and the largest chapter id so far.
    qint32 lastRazdel() const { return m_lastRazdel; }
    qint32 maxRazdelId() const { return m_maxRazdelId; }
    bool isHandedOut(qint32 slot) const { return slot >= 0 && slot <= m_lastRazdel; }
    // Throws Error when a new chapter can get no slot or no id: every one has been handed out.
    // For the commands that must refuse before they change anything else.
    void requireRoomForChapter() const;
    // Hands out the next slot, empty, with the next chapter id, and returns the slot. Throws
    // Error, changing nothing, when every slot or every id has been handed out.
    qint32 allocateChapterSlot();
    // A slot's content and chapter id: empty and 0 for a slot not handed out.
    QByteArray content(qint32 slot) const { return isHandedOut(slot) ? m_arrRazdel[slot] : QByteArray(); }
    qint32 chapterId(qint32 slot) const { return isHandedOut(slot) ? m_arrRazdelId[slot] : 0; }
    // Replaces a handed-out slot's content; a slot not handed out stays empty.
    void storeContent(qint32 slot, const QByteArray &content);
    // The shown slot (`curRazdel`): the chapter the editor shows, always a handed-out slot. A
    // slot not handed out leaves it as it is.
    qint32 curRazdel() const { return m_curRazdel; }
    void setCurRazdel(qint32 slot);

    // Whether the book changed since it was opened, started or saved (`bookModified`).
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The chapters in tree order: a chapter, its subchapters, then its next sibling.
    const QList<ChapterNode> &outline() const { return m_outline; }
    // Grows with every change of the tree's shape (not with a rename): what was worked out from
    // the outline at one value still holds while it stays.
    quint64 outlineShape() const { return m_outlineShape; }
    // Takes the tree as given, each chapter with the slot it names, handed out or not.
    void replaceOutline(const QList<ChapterNode> &outline);

    // The book as the book file holds it: the settings, then for each chapter in tree order its
    // depth, the id and content of its slot, its title. A node whose slot was never handed out
    // gives id 0 and an empty content.
    BookData bookData() const;

    // Replaces the tree and the table by the chapters: record k goes to slot k at the depth its
    // level gives (parentsFromLevels); `lastRazdel` is the last record's slot (0 for none),
    // `maxRazdelId` the largest id (at least 0), the shown slot 0. Settings, file name and flag
    // stay as they are.
    void installChapters(const QList<ChapterRecord> &chapters);

    // A new book's chapters: one top-level chapter titled `title` in slot 0, every slot empty.
    void startNew(const QString &title);

    // The tree's changes, its chapters named by their position in `outline()`. A new chapter with
    // `slot` and `title` goes after the last sibling or the last child of `selected` (at the end
    // of the top level for -1); returns its position.
    qsizetype addChapter(qsizetype selected, ChapterPlace place, qint32 slot, const QString &title);
    // Takes the chapter out with its subchapters; their slots stay as they are.
    void removeChapter(qsizetype node);
    void renameChapter(qsizetype node, const QString &title);
    // A move command, or a drop before `target`, as chaptertreerules.h says: the chapter's new
    // position, or nothing when the tree did not change.
    std::optional<qsizetype> moveChapter(qsizetype node, ChapterMove move);
    std::optional<qsizetype> dropChapter(qsizetype node, qsizetype target);
    // The chapter becomes the last child of `parent` (the last top-level chapter for -1).
    std::optional<qsizetype> moveChapterInto(qsizetype node, qsizetype parent);

signals:
    void modifiedChanged(bool modified);

private:
    // Every change of the tree's shape goes through here.
    QList<ChapterNode> &reshape();
    // Every slot empty, every id 0, the counters and the shown slot back to 0.
    void resetTable();

    QList<ChapterNode> m_outline;
    QList<QByteArray> m_arrRazdel = QList<QByteArray>(kMaxChapters);
    QList<qint32> m_arrRazdelId = QList<qint32>(kMaxChapters, 0);
    qint32 m_lastRazdel = 0;
    qint32 m_maxRazdelId = 0;
    qint32 m_curRazdel = 0;
    quint64 m_outlineShape = 0;
    bool m_modified = false;
};

} // namespace qv
