/*
 * Applies character and paragraph format changes through selections turned into position ranges.
 * selectedRanges gives one range, or one per table cell. runsIn cuts the ranges into format runs,
 * and blocksIn cuts them into paragraphs. The changeCharFormat and changeBlockFormat overloads
 * then apply the caller's change to each run or block inside one edit block, and the editor
 * overload also updates the caret's typing format.
 */
#include "platform/editing/formatmerge.h"

#include <QSet>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <algorithm>

namespace qv::editing {

namespace {

// The word the caret stands inside; at a word's edge or between words, nothing, so that the
// change goes to what is typed next only.
QTextCursor wordAround(const QTextCursor &caret)
{
    QTextCursor word = caret;
    word.select(QTextCursor::WordUnderCursor);
    // The caret must be strictly inside: with the caret at 3 in "word" (0–4) the word is chosen,
    // but at 0 or 4 the bare caret is returned.
    if (word.selectionStart() < caret.position() && caret.position() < word.selectionEnd())
        return word;
    return caret;
}

bool isObject(const QTextCharFormat &format)
{
    return format.objectType() != QTextFormat::NoObject;
}

} // namespace

QList<std::pair<int, int>> selectedRanges(const QTextCursor &cursor)
{
    // A plain selection, or none, is one range; a bare caret gives an equal start and end, which
    // later yields no runs.
    if (!cursor.hasComplexSelection())
        return {{cursor.selectionStart(), cursor.selectionEnd()}};
    QList<std::pair<int, int>> ranges;
    QTextTable *table = cursor.currentTable();
    int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
    cursor.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
    QSet<int> seen; // a merged cell is met once per grid position it covers
    for (int row = firstRow; row < firstRow + rows; ++row) {
        for (int column = firstColumn; column < firstColumn + columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (!seen.contains(cell.firstPosition())) {
                seen.insert(cell.firstPosition());
                ranges.append({cell.firstPosition(), cell.lastPosition()});
            }
        }
    }
    // Sorting by start puts cell ranges in document order, which blocksIn's check against the last
    // added block relies on.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

QList<QTextBlock> blocksIn(const QTextDocument *document, const QList<std::pair<int, int>> &ranges)
{
    QList<QTextBlock> blocks;
    for (const auto &[first, last] : ranges) {
        QTextBlock block = document->findBlock(first);
        // The block holding first is always visited; the following ones only while they start
        // before last.
        do {
            // A block shared with the previous range is skipped, since only blocks later than the
            // last one added are appended.
            if (blocks.isEmpty() || blocks.back().position() < block.position())
                blocks.append(block);
            block = block.next();
        } while (block.isValid() && block.position() < last);
    }
    return blocks;
}

QList<Run> runsIn(const QTextDocument *document, const QList<std::pair<int, int>> &ranges)
{
    QList<Run> runs;
    for (const auto &[first, last] : ranges) {
        for (QTextBlock block = document->findBlock(first); block.isValid() && block.position() < last;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Fragments are clipped to the range, so a fragment straddling a range edge
                // contributes only its inner part.
                const int from = std::max(first, fragment.position());
                const int to = std::min(last, fragment.position() + fragment.length());
                if (from < to)
                    runs.append({from, to, fragment.charFormat()});
            }
        }
    }
    return runs;
}

QList<QTextBlock> selectedBlocks(const QTextCursor &cursor)
{
    return blocksIn(cursor.document(), selectedRanges(cursor));
}

void changeCharFormat(const QTextCursor &selection, const CharChange &change, FormatMode mode)
{
    QTextDocument *document = selection.document();
    const QList<Run> runs = runsIn(document, selectedRanges(selection));
    if (runs.isEmpty())
        return; // an empty undo step would still count as a change of the document
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (const Run &run : runs) {
        QTextCursor part(document);
        part.setPosition(run.from);
        part.setPosition(run.to, QTextCursor::KeepAnchor);
        if (mode == FormatMode::Merge)
            part.mergeCharFormat(change(run.format));
        else if (!isObject(run.format))
            part.setCharFormat(change(run.format));
    }
    edit.endEditBlock();
}

void changeCharFormat(QTextEdit *editor, const CharChange &change, FormatMode mode)
{
    const QTextCursor cursor = editor->textCursor();
    // The typing format is read before the word is changed, and the change for the caret is worked
    // out from it, not from the word's runs.
    const QTextCharFormat typing = editor->currentCharFormat();
    QTextCursor target = cursor;
    if (!target.hasSelection())
        target = wordAround(cursor);
    if (target.hasSelection())
        changeCharFormat(target, change, mode);
    // With a real selection the typing format is left alone; without one it gets the same change
    // as the word.
    if (cursor.hasSelection())
        return;
    if (mode == FormatMode::Merge)
        editor->mergeCurrentCharFormat(change(typing));
    else
        editor->setCurrentCharFormat(change(typing));
}

void changeBlockFormat(QTextEdit *editor, const BlockChange &change)
{
    const QTextCursor cursor = editor->textCursor();
    // With no selection the range is empty, but blocksIn still yields the caret's paragraph, so
    // that paragraph changes.
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const QTextBlock &block : blocks)
        QTextCursor(block).mergeBlockFormat(change(block.blockFormat()));
    edit.endEditBlock();
}

} // namespace qv::editing
