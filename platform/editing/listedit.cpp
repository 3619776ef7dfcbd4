#include "platform/editing/listedit.h"

#include "platform/editing/formatmerge.h"

#include <QTextList>
#include <algorithm>
#include <span>

namespace qv::editing {

namespace {

using Style = QTextListFormat::Style;
constexpr Style kNumbered[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                               QTextListFormat::ListLowerRoman};
constexpr Style kBullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};

// The list of that level and style the block continues: the nearest one before it, or failing
// that after it, with only items of deeper levels between. So an item moved out of a sub-list
// goes back into the list the sub-list stands in, and its numbering goes on.
QTextList *listToJoin(const QTextBlock &block, const QTextListFormat &format)
{
    for (const bool forward : {false, true}) {
        for (QTextBlock b = forward ? block.next() : block.previous(); b.isValid();
             b = forward ? b.next() : b.previous()) {
            QTextList *list = b.textList();
            if (!list || list->format().indent() < format.indent())
                break;
            if (list->format().indent() > format.indent())
                continue;
            if (list->format().style() == format.style())
                return list;
            break;
        }
    }
    return nullptr;
}

// A list item's level is its list's indent, at least 1; other paragraphs' is their own indent.
int indentOf(const QTextBlock &block)
{
    return block.textList() ? block.textList()->format().indent() : block.blockFormat().indent();
}

int movedIndent(const QTextBlock &block, int levels)
{
    return std::max(block.textList() ? 1 : 0, indentOf(block) + levels);
}

void moveListItem(const QTextBlock &block, int indent)
{
    QTextListFormat format = block.textList()->format();
    if (format.style() == levelStyle(format.style(), format.indent()))
        format.setStyle(levelStyle(format.style(), indent));
    format.setIndent(indent);
    if (QTextList *target = listToJoin(block, format))
        target->add(block);
    else
        QTextCursor(block).createList(format);
}

} // namespace

QTextListFormat::Style levelStyle(QTextListFormat::Style style, int level)
{
    const int step = (std::max(level, 1) - 1) % 3;
    for (const std::span<const Style> kind : {std::span<const Style>(kNumbered), std::span<const Style>(kBullets)}) {
        if (std::find(kind.begin(), kind.end(), style) != kind.end())
            return kind[step];
    }
    return style;
}

bool inList(const QTextCursor &cursor, QTextListFormat::Style style)
{
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    return std::all_of(blocks.begin(), blocks.end(), [style](const QTextBlock &block) {
        return block.textList() && block.textList()->format().style() == style;
    });
}

void toggleList(const QTextCursor &cursor, QTextListFormat::Style style)
{
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    const bool remove = inList(cursor, style);
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    if (remove) {
        // Leaving a list keeps the paragraph's own indent, not the list's.
        for (const QTextBlock &block : blocks) {
            QTextBlockFormat format = block.blockFormat();
            format.setObjectIndex(-1);
            QTextCursor(block).setBlockFormat(format);
        }
    } else {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        QTextList *list = QTextCursor(blocks.front()).createList(format);
        for (const QTextBlock &block : blocks.mid(1))
            list->add(block);
    }
    edit.endEditBlock();
}

void changeIndent(const QTextCursor &cursor, int levels)
{
    QList<QTextBlock> moving;
    for (const QTextBlock &block : selectedBlocks(cursor)) {
        if (movedIndent(block, levels) != indentOf(block))
            moving << block;
    }
    if (moving.isEmpty())
        return; // an empty undo step would still count as a change of the document
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const QTextBlock &block : moving) {
        const int indent = movedIndent(block, levels);
        if (block.textList()) {
            moveListItem(block, indent);
        } else {
            QTextBlockFormat format;
            format.setIndent(indent);
            QTextCursor(block).mergeBlockFormat(format);
        }
    }
    edit.endEditBlock();
}

} // namespace qv::editing
