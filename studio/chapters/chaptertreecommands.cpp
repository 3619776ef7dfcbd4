#include "studio/chapters/chaptertreecommands.h"

#include "book/openbook.h"
#include "platform/content/contentstream.h"
#include "studio/chapters/chapteroutline.h"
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
    : m_tree(tree), m_book(book), m_editor(editor), m_window(std::move(window))
{
}

qsizetype ChapterTreeCommands::positionOf(const QTreeWidgetItem *node) const
{
    return m_tree.absoluteIndex(node);
}

QTreeWidgetItem *ChapterTreeCommands::addChapterNode(ChapterPlace place)
{
    QTreeWidgetItem *selected = m_tree.currentItem();
    const qint32 slot = m_book.allocateChapterSlot();
    m_book.addChapter(positionOf(selected), place, slot, text::book::newChapterTitle);
    auto *node = new QTreeWidgetItem({text::book::newChapterTitle});
    setSlot(node, slot);
    QTreeWidgetItem *parent = place == ChapterPlace::Child ? selected : (selected ? selected->parent() : nullptr);
    if (parent)
        parent->addChild(node);
    else
        m_tree.addTopLevelItem(node);
    m_book.setCurRazdel(slot);
    m_tree.selectNode(node);
    m_tree.editTitle(node);
    return node;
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
    if (!m_tree.currentItem())
        return;
    m_book.requireRoomForChapter();  // before the selection is cut
    QTextCursor cursor = m_editor.textCursor();
    const QByteArray fragment = SaveRVFSelectionToStream(cursor);
    if (cursor.hasSelection())
        cursor.removeSelectedText();  // an edit: the window stores the shown chapter
    m_window.store();
    m_tree.setFocus();
    m_book.setModified(true);
    QTreeWidgetItem *node = addChapterNode(place);
    m_tree.takeFocus();
    m_book.storeContent(slotOf(node), fragment);
    m_window.reload();
    m_tree.takeFocus();
    m_tree.editTitle(node);
    m_window.reloadButtons();
}

void ChapterTreeCommands::selectionToTitle()
{
    QTreeWidgetItem *node = m_tree.currentItem();
    if (!node)
        return;
    const QString title = selectedPlainText(m_editor.textCursor());
    m_book.renameChapter(positionOf(node), title);
    node->setText(0, title);
    m_book.setModified(true);
}

void ChapterTreeCommands::rename()
{
    QTreeWidgetItem *node = m_tree.currentItem();
    if (!node)
        return;
    m_book.setModified(true);
    m_tree.setFocus();
    m_tree.editTitle(node);
}

void ChapterTreeCommands::deleteChapter()
{
    QTreeWidgetItem *node = m_tree.currentItem();
    if (!node || (!node->parent() && m_tree.topLevelItemCount() == 1))
        return;  // the book keeps at least one chapter
    m_book.setModified(true);
    QTreeWidgetItem *parent = node->parent();
    m_window.store();
    m_book.removeChapter(positionOf(node));
    delete node;  // its slots stay as they are, no longer in the book
    // Qt picks a neighbour as the selected node, or none after an only child: then the parent.
    m_tree.setCurrentItem(m_tree.currentItem() ? m_tree.currentItem() : parent);
    // The page shows the chapter now selected, so nothing is typed into a deleted chapter.
    m_window.reload();
    m_window.reloadButtons();
}

void ChapterTreeCommands::treeChanged(std::optional<qsizetype> moved)
{
    if (moved) {
        followOutline(m_tree, m_book.outline(), *moved);
        m_book.setModified(true);
    }
    m_window.reloadButtons();
}

void ChapterTreeCommands::titleEdited(QTreeWidgetItem *node)
{
    m_book.renameChapter(positionOf(node), node->text(0));
    m_book.setModified(true);
}

void ChapterTreeCommands::move(ChapterMove move)
{
    treeChanged(m_book.moveChapter(positionOf(m_tree.currentItem()), move));
}

void ChapterTreeCommands::drop(QTreeWidgetItem *target)
{
    treeChanged(m_book.dropChapter(positionOf(m_tree.currentItem()), positionOf(target)));
}

void ChapterTreeCommands::goTo(ChapterGoTo target)
{
    const qsizetype index = goToTarget(m_book.outline(), positionOf(m_tree.currentItem()), target);
    QTreeWidgetItem *node = m_tree.itemAtAbsoluteIndex(int(index));
    if (!node)
        return;
    m_tree.setFocus();
    m_tree.selectNode(node);
    m_window.switchChapter();
}

} // namespace qv
