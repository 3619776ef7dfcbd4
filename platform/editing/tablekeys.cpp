/*
 * Handles Tab and Shift+Tab inside tables. An event filter on the editor catches these key presses
 * while the caret is in a table and moves the caret through moveToNeighbourCell. That function
 * walks the grid in reading order, selects the text of the next cell, and appends a row when Tab
 * goes past the last cell. Other keys, other modifiers, a read-only editor or a caret outside
 * tables all pass through to the editor.
 */
#include "platform/editing/tablekeys.h"

#include "platform/editing/keyannounce.h"
#include "platform/editing/tableedit.h"
#include "platform/ui/handlerguard.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

namespace qv::editing {

namespace {

void selectCellText(QTextCursor &cursor, const QTextTableCell &cell)
{
    cursor.setPosition(cell.firstCursorPosition().position());
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
}

} // namespace

bool moveToNeighbourCell(QTextCursor &cursor, bool backwards)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    const QTextTableCell here = table->cellAt(cursor);
    // Cells in reading order; a merged cell counts once, in its first row.
    int row = here.row();
    // Forward, the search starts just past the current cell's column span; backward, it starts one
    // column before. At column 1 spanning 2 columns, the forward search starts at column 3.
    int column = here.column() + (backwards ? -1 : here.columnSpan());
    for (;;) {
        if (column >= table->columns()) {
            ++row;
            column = 0;
        } else if (column < 0) {
            --row;
            column = table->columns() - 1;
        }
        if (row < 0)
            return false;
        if (row >= table->rows()) {
            // Room is checked before appendRows, so a refusal throws and leaves the table
            // unchanged. The new row's first cell is then selected.
            ensureRoomForCells(table, table->columns());
            table->appendRows(1);
            selectCellText(cursor, table->cellAt(table->rows() - 1, 0));
            return true;
        }
        const QTextTableCell cell = table->cellAt(row, column);
        // This skips positions covered by a merged cell whose top row lies above, and skips the
        // starting cell itself, which can be met again through its span.
        if (cell.row() == row && cell != here) {
            selectCellText(cursor, cell);
            return true;
        }
        column += backwards ? -1 : 1;
    }
}

TableKeys::TableKeys(QTextEdit *editor, QObject *parent) : QObject(parent), m_editor(editor)
{
    editor->installEventFilter(this);
}

bool TableKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool backwards = key->key() == Qt::Key_Backtab;
    // Only Shift and keypad modifiers may accompany the key, so for example Ctrl+Tab passes on to
    // the editor.
    if ((key->key() != Qt::Key_Tab && !backwards)
        || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) || m_editor->isReadOnly())
        return false;
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.currentTable())
        return false;
    announceKey(m_editor, key);
    runHandler(m_editor, [&] {
        if (moveToNeighbourCell(cursor, backwards))
            m_editor->setTextCursor(cursor);
    });
    // The key is consumed even when the move fails, such as Shift+Tab in the first cell, so no tab
    // character is typed into the cell.
    return true;
}

} // namespace qv::editing
