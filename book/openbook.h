#pragma once
// The book open in the studio, apart from any window: the chapter tree's shape (its chapters in
// tree order, each with its depth, slot and title), the chapters' contents in the chapter table's
// slots, the book settings, the file it was opened from or saved to, and whether it changed
// since. The tree's shape changes only through the methods below; the chapter tree on screen
// shows `outline()` and follows it, and exports, printing and compiling read the book from here.

#include "book/bookfile.h"
#include "book/chaptertable.h"
#include "book/chaptertreerules.h"

#include <QList>
#include <QObject>
#include <QString>

namespace qv {

// Where a new chapter goes: after the selected one's last sibling, or after its last child.
enum class ChapterPlace { Sibling, Child };

class OpenBook : public QObject, public ChapterTable {
    Q_OBJECT
public:
    BookSettings settings;
    QString bookFileName;        // empty: the book has no file yet
    // The book file as it was opened or last saved; nothing for a new book.
    std::optional<FileStamp> bookFileStamp;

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
    // level gives (parentsFromLevels); `lastRazdel` is the last record's slot, `maxRazdelId` the
    // largest id (at least 0), the shown slot 0. Settings, file name and flag stay as they are.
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

    QList<ChapterNode> m_outline;
    quint64 m_outlineShape = 0;
    bool m_modified = false;
};

} // namespace qv
