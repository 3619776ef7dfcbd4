#pragma once
// The chapter tree commands: new chapter and subchapter (also made of the editor's selected
// text), rename, delete, selected text to title, the four moves, drop and the four go-to
// commands. They act on the selected chapter, which may differ from the chapter the editor
// shows; the window lends its chapter switch operations for the steps that store or load.

#include "book/openbook.h"

#include <functional>

class QModelIndex;
class QTextEdit;

namespace qv {

class ChapterTree;
class ChapterTreeModel;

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
    // Every command changes the book's tree through the tree's model; the tree on screen follows
    // the model.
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
    void drop(const QModelIndex &target);
    void goTo(ChapterGoTo target);
    // A title edited in place was confirmed (the model has taken it into the book).
    void titleEdited();

private:
    // Allocates a slot and adds its node "Новый раздел" at `place`, selected, shown slot and
    // title in editing; returns the slot.
    qint32 addChapterNode(ChapterPlace place);
    // After a move of the chapter now at `moved` (invalid: the tree did not change): its new
    // parent opens, and the book counts as changed.
    void treeChanged(const QModelIndex &moved);

    ChapterTree &m_tree;
    ChapterTreeModel &m_model;
    OpenBook &m_book;
    QTextEdit &m_editor;
    ChapterSwitch m_window;
};

} // namespace qv
