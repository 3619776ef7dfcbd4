#include "studio/chapters/chaptertreecommands.h"

#include "book/chaptertreemodel.h"
#include "book/openbook.h"
#include "platform/content/contentstream.h"
#include "studio/chapters/chaptertree.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace qv {

namespace {

// The selection as plain text: paragraph breaks between its lines and line breaks become line
// breaks; the paragraph breaks at its ends (a whole paragraph selected with the one before or
// after it) belong to no line and are left out; pictures and other objects, having no text,
// leave nothing.
QString selectedPlainText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    while (text.startsWith(QChar::ParagraphSeparator))
        text.remove(0, 1);
    while (text.endsWith(QChar::ParagraphSeparator))
        text.chop(1);
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

} // namespace

ChapterTreeCommands::ChapterTreeCommands(ChapterTree &tree, OpenBook &book, QTextEdit &editor, ChapterSwitch window)
    : m_tree(tree), m_model(*tree.chapterModel()), m_book(book), m_editor(editor), m_window(std::move(window))
{
}

qint32 ChapterTreeCommands::addChapterNode(ChapterPlace place)
{
    const qint32 slot = m_book.allocateChapterSlot();
    const QModelIndex node = m_model.addChapter(m_tree.selectedPosition(), place, slot, text::book::newChapterTitle);
    m_book.setCurRazdel(slot);
    m_tree.selectNode(node);
    m_tree.editTitle(node);
    return slot;
}

void ChapterTreeCommands::newChapter(ChapterPlace place)
{
    m_book.requireRoomForChapter();
    const bool focusTree = place == ChapterPlace::Sibling;
    m_window.store();
    m_book.setModified(true);
    if (focusTree)
        m_tree.setFocus();
    addChapterNode(place);
    if (focusTree)
        m_tree.takeFocus();
    m_window.reload();
    m_window.reloadButtons();
}

void ChapterTreeCommands::selectionToNewChapter(ChapterPlace place)
{
    if (!m_tree.currentIndex().isValid())
        return;
    m_book.requireRoomForChapter();  // before the selection is cut
    QTextCursor cursor = m_editor.textCursor();
    const QByteArray fragment = SaveRVFSelectionToStream(cursor);
    if (cursor.hasSelection())
        cursor.removeSelectedText();  // an edit: the window stores the shown chapter
    m_window.store();
    m_tree.setFocus();
    m_book.setModified(true);
    const qint32 slot = addChapterNode(place);
    m_tree.takeFocus();
    m_book.storeContent(slot, fragment);
    m_window.reload();
    m_tree.takeFocus();
    m_tree.editTitle(m_tree.currentIndex());
    m_window.reloadButtons();
}

void ChapterTreeCommands::selectionToTitle()
{
    const QModelIndex node = m_tree.currentIndex();
    if (!node.isValid())
        return;
    m_model.setData(node, selectedPlainText(m_editor.textCursor()));
    m_book.setModified(true);
}

void ChapterTreeCommands::rename()
{
    const QModelIndex node = m_tree.currentIndex();
    if (!node.isValid())
        return;
    m_book.setModified(true);
    m_tree.setFocus();
    m_tree.editTitle(node);
}

void ChapterTreeCommands::deleteChapter()
{
    const QModelIndex node = m_tree.currentIndex();
    if (!node.isValid() || (!node.parent().isValid() && m_model.rowCount() == 1))
        return;  // the book keeps at least one chapter
    m_book.setModified(true);
    const QPersistentModelIndex parent = node.parent();
    m_window.store();
    m_model.removeChapter(m_tree.selectedPosition());  // its slots stay as they are, no longer in the book
    // Qt makes a neighbour the selected node; after an only child there is none: then the parent.
    if (!m_tree.currentIndex().isValid())
        m_tree.setCurrentIndex(parent);
    // The page shows the chapter now selected, so nothing is typed into a deleted chapter.
    m_window.reload();
    m_window.reloadButtons();
}

void ChapterTreeCommands::treeChanged(const QModelIndex &moved)
{
    if (moved.isValid()) {
        m_tree.expand(moved.parent());
        m_tree.scrollTo(m_tree.currentIndex());
        m_book.setModified(true);
    }
    m_window.reloadButtons();
}

void ChapterTreeCommands::titleEdited()
{
    m_book.setModified(true);
}

void ChapterTreeCommands::move(ChapterMove move)
{
    treeChanged(m_model.moveChapter(m_tree.selectedPosition(), move));
}

void ChapterTreeCommands::drop(const QModelIndex &target)
{
    treeChanged(m_model.dropChapter(m_tree.selectedPosition(), m_model.positionOf(target)));
}

void ChapterTreeCommands::goTo(ChapterGoTo target)
{
    const qsizetype index = goToTarget(m_book.outline(), m_tree.selectedPosition(), target);
    const QModelIndex node = m_model.indexAt(index);
    if (!node.isValid())
        return;
    m_tree.setFocus();
    m_tree.selectNode(node);
    m_window.switchChapter();
}

} // namespace qv
