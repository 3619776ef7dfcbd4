#pragma once
// The chapter tree commands: new chapter and subchapter (also made of the editor's selected
// text), rename, delete, selected text to title, the four moves, drop and the four go-to
// commands. They act on the selected chapter, which may differ from the chapter the editor
// shows; the window lends its chapter switch operations for the steps that store or load.

#include "book/openbook.h"

#include <functional>

class QTextEdit;
class QTreeWidgetItem;

namespace qv {

class ChapterTree;

// The window's operations on the shown chapter (StoreRVE, ReloadRVE, SwitchRazdel,
// ReloadButtons).
struct ChapterSwitch {
    std::function<void()> store;
    std::function<void()> reload;
    std::function<void()> switchChapter;
    std::function<void()> reloadButtons;
};

class ChapterTreeCommands {
public:
    // Every command changes the book's tree first; the tree on screen follows.
    ChapterTreeCommands(ChapterTree &tree, OpenBook &book, QTextEdit &editor, ChapterSwitch window);

    // A new empty chapter "Новый раздел", selected, shown and its title in editing.
    void newChapter(ChapterPlace place);
    // The editor's selected text moves, with its formatting, into a new chapter.
    void selectionToNewChapter(ChapterPlace place);
    // The selected chapter's title becomes the editor's selected text as plain text.
    void selectionToTitle();
    void rename();
    // Deletes the selected chapter with its subchapters; never the book's only top-level one.
    void deleteChapter();
    void move(ChapterMove move);
    // The selected (dragged) chapter goes before `target`.
    void drop(QTreeWidgetItem *target);
    void goTo(ChapterGoTo target);
    // A title edited in place was confirmed.
    void titleEdited(QTreeWidgetItem *node);

private:
    // Allocates a slot and adds its node "Новый раздел" at `place`, selected, shown slot and
    // title in editing.
    QTreeWidgetItem *addChapterNode(ChapterPlace place);
    // The chapter's position in tree order, in the book and on screen alike; -1 for none.
    qsizetype positionOf(const QTreeWidgetItem *node) const;
    // After a move: the tree on screen follows the book's, and the book counts as changed.
    void treeChanged(std::optional<qsizetype> moved);

    ChapterTree &m_tree;
    OpenBook &m_book;
    QTextEdit &m_editor;
    ChapterSwitch m_window;
};

} // namespace qv
