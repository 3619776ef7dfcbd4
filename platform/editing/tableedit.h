#pragma once
// Table editing on a cursor: the cells a command works on (the selected block of cells, or the
// cell under the caret with its spans), and the structural changes of the table commands.
// Each change is one undo step of the cursor's document.

#include "platform/editing/editingdialogs.h"

#include <QTextCursor>
#include <QTextTableCellFormat>
#include <functional>
#include <optional>

class QTextTable;

namespace qv::editing {

// Bounds of the insert table command, so a mistyped size cannot stall the editor.
constexpr int kMaxTableRows = 500;
constexpr int kMaxTableColumns = 64;

struct CellBlock {
    QTextTable *table;
    int row;
    int column;
    int rows;
    int columns;
};

std::optional<CellBlock> cellsAt(const QTextCursor &cursor);

// A new table with equal columns over the whole text width, the caret in its first cell.
// Throws qv::Error when the size is out of bounds or the table would nest deeper, or cost more
// to lay out, than a chapter keeps.
void insertTable(QTextCursor &cursor, const TableSize &size);

// Throws qv::Error (kNestingRefused) when `cells` more cells in the table would take its
// document beyond what a chapter keeps of nested tables (nestingguard.h); changes nothing.
void ensureRoomForCells(const QTextTable *table, qint64 cells);

// Both throw as ensureRoomForCells does, before anything changes.
void insertRows(const CellBlock &cells, bool below);
void insertColumns(const CellBlock &cells, bool right);
void deleteRows(const CellBlock &cells);
void deleteColumns(const CellBlock &cells);
void deleteTable(QTextTable *table);

bool canMerge(const QTextCursor &cursor);
// Merges the selected block of cells and returns a cursor selecting just the merged cell: the
// old selection's ends would now span cells the author never chose.
QTextCursor mergeCells(const QTextCursor &cursor);
bool canSplit(const QTextCursor &cursor);
// Splits the merged cell under the caret back into single cells.
void splitCell(const QTextCursor &cursor);

enum class CellSelection { Cell, Rows, Columns, Table };
QTextCursor selectCells(const CellBlock &cells, CellSelection what);

// Each cell of the block takes `change` worked out from its own format, merged into it.
using CellChange = std::function<QTextTableCellFormat(const QTextTableCellFormat &current)>;
void changeCellFormat(const CellBlock &cells, const CellChange &change);

// Asks for the table's width, alignment, border and spacing and applies what the author chose.
void editTableProperties(EditingDialogs &dialogs, QTextTable *table);

enum class CellSide { Left, Top, Right, Bottom };
// The width a cell's side is drawn with: its own, or the table's border.
double sideWidth(const QTextTable *table, const QTextTableCellFormat &cell, CellSide side);
QTextTableCellFormat sideBorder(CellSide side, double width);

} // namespace qv::editing
