/*
 * Carries out the table commands on Qt's text table model. It finds the block of cells a cursor
 * covers, builds new tables with a fixed solid border format, inserts and removes rows and
 * columns, merges and splits cells, builds cursors that select cells, and changes cell formats.
 * Each insertion is checked against the document's nesting limits before anything changes, and
 * multi-part changes run inside one edit block so undo treats them as one step. Per-side border
 * widths live in cell properties, found for each CellSide through one table, with the table's own
 * border as the fallback.
 */
#include "platform/editing/tableedit.h"

#include "platform/core/errors.h"
#include "platform/editing/editingmessages.h"
#include "platform/ui/nestingguard.h"

#include <QTextTable>

namespace qv::editing {

namespace {
// Defaults of a new table: a collapsed solid border 1 wide, padding 4 and no spacing between
// cells.
constexpr double kBorder = 1;
constexpr double kCellPadding = 4;

// Runs `change` as one undo step of the table's document.
template <class Change>
void asOneStep(QTextTable *table, Change change)
{
    // A separate cursor on the same document opens the edit block, so changes made inside
    // `change()` through the table's own methods join that one step.
    QTextCursor edit(table->document());
    edit.beginEditBlock();
    change();
    edit.endEditBlock();
}
} // namespace

std::optional<CellBlock> cellsAt(const QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return std::nullopt;
    // With a complex selection the block is the selected rectangle as Qt reports it, in first row,
    // row count, first column, column count order.
    if (cursor.hasComplexSelection()) {
        CellBlock cells{table, 0, 0, 0, 0};
        cursor.selectedTableCells(&cells.row, &cells.rows, &cells.column, &cells.columns);
        return cells;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    if (!cell.isValid())
        return std::nullopt;
    // A plain caret gives the cell under it with its spans: a cell at row 2, column 1 spanning two
    // columns gives {table, 2, 1, 1, 2}.
    return CellBlock{table, cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan()};
}

void insertTable(QTextCursor &cursor, const TableSize &size)
{
    // The size is checked before anything is touched, so an out-of-range request leaves the
    // selection and document unchanged.
    if (size.rows < 1 || size.rows > kMaxTableRows || size.columns < 1 || size.columns > kMaxTableColumns)
        throw Error(message::tableSizeOutOfRange.arg(kMaxTableRows).arg(kMaxTableColumns));
    QTextTableFormat format;
    format.setBorder(kBorder);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The load is one more nesting level holding rows times columns cells, multiplied in qint64;
    // for example, 500 by 64 gives 32000. The check runs before the edit block opens, so a refusal
    // leaves everything unchanged.
    ensureNestingFitsAt(cursor, {1, qint64(size.rows) * size.columns});
    cursor.beginEditBlock();
    // The selection is replaced by the table in the same undo step.
    cursor.removeSelectedText();
    cursor.insertTable(size.rows, size.columns, format);
    cursor.endEditBlock();
}

void ensureRoomForCells(const QTextTable *table, qint64 cells)
{
    // The new cells are counted at the table's own depth: one level less than a cell's.
    const int framesAroundTable = content::framesAround(table->cellAt(0, 0).firstCursorPosition()) - 1;
    ensureNestingFits(*table->document(), content::NestingLoad{1, cells}.placedAt(framesAroundTable));
}

void insertRows(const CellBlock &cells, bool below)
{
    // Room is needed for the block's row count times the table's full width: two selected rows in
    // a 5-column table need 10 cells. New rows go above the block's first row, or below its last
    // one.
    ensureRoomForCells(cells.table, qint64(cells.rows) * cells.table->columns());
    cells.table->insertRows(below ? cells.row + cells.rows : cells.row, cells.rows);
}

void insertColumns(const CellBlock &cells, bool right)
{
    // Room is needed for the block's column count times the table's full height. New columns go
    // left of the block's first column, or right of its last one.
    ensureRoomForCells(cells.table, qint64(cells.columns) * cells.table->rows());
    cells.table->insertColumns(right ? cells.column + cells.columns : cells.column, cells.columns);
}

void deleteRows(const CellBlock &cells)
{
    // When the block covers every row, the whole table goes, so no table is left without rows.
    if (cells.rows >= cells.table->rows()) {
        deleteTable(cells.table);
        return;
    }
    asOneStep(cells.table, [&] {
        cells.table->removeRows(cells.row, cells.rows);
        // Qt keeps the header row count (a pasted page's <thead>) as rows go, and its layout
        // crashes on a table with more header rows than rows.
        QTextTableFormat format = cells.table->format();
        if (format.headerRowCount() > cells.table->rows()) {
            format.setHeaderRowCount(cells.table->rows());
            cells.table->setFormat(format);
        }
    });
}

void deleteColumns(const CellBlock &cells)
{
    // As for rows, a block covering every column removes the whole table.
    if (cells.columns >= cells.table->columns())
        deleteTable(cells.table);
    else
        cells.table->removeColumns(cells.column, cells.columns);
}

void deleteTable(QTextTable *table)
{
    // Removing every row removes the table itself.
    table->removeRows(0, table->rows());
}

bool canMerge(const QTextCursor &cursor)
{
    const std::optional<CellBlock> cells = cellsAt(cursor);
    // A merge needs a selection covering more than one grid position. A single merged cell under a
    // plain caret does not qualify, whatever its spans, because there is no complex selection.
    return cells && cursor.hasComplexSelection() && cells->rows * cells->columns > 1;
}

QTextCursor mergeCells(const QTextCursor &cursor)
{
    const std::optional<CellBlock> cells = cellsAt(cursor);
    // The block is read before the merge changes the table; the merged cell keeps the block's top
    // left position.
    if (!canMerge(cursor))
        return cursor;
    cells->table->mergeCells(cursor);
    return selectCells(CellBlock{cells->table, cells->row, cells->column, 1, 1}, CellSelection::Cell);
}

bool canSplit(const QTextCursor &cursor)
{
    const std::optional<CellBlock> cells = cellsAt(cursor);
    // Splitting works only on the cell under a plain caret, and only when that cell spans more
    // than one row or column.
    if (!cells || cursor.hasComplexSelection())
        return false;
    const QTextTableCell cell = cells->table->cellAt(cursor);
    return cell.rowSpan() > 1 || cell.columnSpan() > 1;
}

void splitCell(const QTextCursor &cursor)
{
    if (!canSplit(cursor))
        return;
    const QTextTableCell cell = cursor.currentTable()->cellAt(cursor);
    // The cell is split back into 1 by 1 cells from its own position, so a cell spanning 2 rows
    // and 3 columns becomes six cells.
    cursor.currentTable()->splitCell(cell.row(), cell.column(), 1, 1);
}

QTextCursor selectCells(const CellBlock &cells, CellSelection what)
{
    QTextTable *table = cells.table;
    int firstRow = cells.row, firstColumn = cells.column;
    int lastRow = cells.row + cells.rows - 1, lastColumn = cells.column + cells.columns - 1;
    // Rows widens the range to the full width, Columns to the full height, and Table does both. In
    // a 4 by 5 table, a block at row 1, column 2 with Rows gives row 1 and columns 0 through 4.
    if (what == CellSelection::Rows || what == CellSelection::Table) {
        firstColumn = 0;
        lastColumn = table->columns() - 1;
    }
    if (what == CellSelection::Columns || what == CellSelection::Table) {
        firstRow = 0;
        lastRow = table->rows() - 1;
    }
    QTextCursor cursor = table->cellAt(firstRow, firstColumn).firstCursorPosition();
    // The anchor is the first position of the top left cell and the caret is the last position of
    // the bottom right cell, which gives a cursor spanning that rectangle of cells.
    cursor.setPosition(table->cellAt(lastRow, lastColumn).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    return cursor;
}

void changeCellFormat(const CellBlock &cells, const CellChange &change)
{
    asOneStep(cells.table, [&] {
        for (int row = cells.row; row < cells.row + cells.rows; ++row) {
            for (int column = cells.column; column < cells.column + cells.columns; ++column) {
                QTextTableCell cell = cells.table->cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue; // a merged cell is changed once, at its top left
                QTextCharFormat format = cell.format();
                // The change is worked out from the cell's table cell format and merged into its
                // full character format, so properties it does not set keep their values.
                format.merge(change(cell.format().toTableCellFormat()));
                cell.setFormat(format);
            }
        }
    });
}

void editTableProperties(EditingDialogs &dialogs, QTextTable *table)
{
    // Nothing changes unless the dialog is accepted. The dialog's result is merged into the
    // current format, so table properties it does not set are kept.
    if (const std::optional<QTextTableFormat> change = dialogs.editTable(table->format())) {
        QTextTableFormat format = table->format();
        format.merge(*change);
        table->setFormat(format);
    }
}

namespace {
// Each side's width, style and colour properties, in CellSide order.
struct SideProperties {
    QTextFormat::Property width;
    QTextFormat::Property style;
    QTextFormat::Property brush;
};

const SideProperties kSides[] = {
    {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
    {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
     QTextFormat::TableCellBottomBorderBrush},
};
} // namespace

double sideWidth(const QTextTable *table, const QTextTableCellFormat &cell, CellSide side)
{
    // `kSides` is indexed by the CellSide value, so its rows must stay in Left, Top, Right, Bottom
    // order.
    const QTextFormat::Property width = kSides[int(side)].width;
    // A cell with no width of its own for the side uses the table's border; with a table border of
    // 1, the side counts as drawn with width 1.
    return cell.hasProperty(width) ? cell.doubleProperty(width) : table->format().border();
}

QTextTableCellFormat sideBorder(CellSide side, double width)
{
    const SideProperties &properties = kSides[int(side)];
    QTextTableCellFormat format;
    format.setProperty(properties.width, width);
    // Width 0 also sets the style to None; any positive width sets it to solid, always with a
    // black brush.
    format.setProperty(properties.style,
                       width > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setProperty(properties.brush, QBrush(Qt::black));
    return format;
}

} // namespace qv::editing
