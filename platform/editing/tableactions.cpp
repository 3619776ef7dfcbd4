// Table commands: insert and delete rows and columns, delete the table, merge and split cells,
// select in the table, cell alignment, colour and borders, table properties, and the cell text
// direction carrier, which the text model cannot serve.

#include "platform/editing/actionset.h"
#include "platform/editing/editingdialogs.h"
#include "platform/editing/editinggroups.h"
#include "platform/editing/editingmessages.h"
#include "platform/editing/tableedit.h"
#include "platform/editing/tablekeys.h"

#include <QAction>
#include <QTextEdit>
#include <QTextTable>

namespace qv::editing {

namespace {

// The cells are read from the editor's current cursor on each call, so a command triggered later
// sees where the caret is at that moment.
std::optional<CellBlock> cellsAtCaret(QTextEdit *editor)
{
    return cellsAt(editor->textCursor());
}

using CellTest = std::function<bool(const CellBlock &)>;

// A command on the cells at the caret, enabled while the caret is in a table, checked (when
// `isSet` is given) while the cells already have what it sets.
QAction *addCellCommand(ActionSet &set, const char *name, std::function<void(QTextEdit *, const CellBlock &)> run,
                        CellTest isSet = {}, bool changesDocument = true)
{
    QTextEdit *editor = set.editor();
    // `checked` stays empty when no test is given, so the action has no check state. With a test,
    // the action is checked only while the caret is in a table and the test passes.
    std::function<bool()> checked;
    if (isSet) {
        checked = [editor, isSet] {
            const std::optional<CellBlock> cells = cellsAtCaret(editor);
            return cells && isSet(*cells);
        };
    }
    return set.add({.name = name,
                    .run =
                        [editor, run] {
                            // The table test is repeated at run time because the caret may have
                            // left the table since `enabled` was evaluated; in that case the
                            // command does nothing.
                            if (const std::optional<CellBlock> cells = cellsAtCaret(editor))
                                run(editor, *cells);
                        },
                    .enabled = [editor] { return cellsAtCaret(editor).has_value(); },
                    .checked = checked,
                    .changesDocument = changesDocument});
}

QAction *addSelect(ActionSet &set, const char *name, CellSelection what)
{
    // Selection commands only move the cursor, so they pass false for changesDocument and have no
    // check test.
    return addCellCommand(
        set, name,
        [what](QTextEdit *editor, const CellBlock &cells) { editor->setTextCursor(selectCells(cells, what)); },
        {}, false);
}

// Whether every cell of the block shows the property.
bool allCells(const CellBlock &cells, const std::function<bool(const QTextTableCellFormat &)> &test)
{
    // Every grid position of the block is tested. A merged cell covering several positions is
    // returned by cellAt at each of them, so it is tested once per position.
    for (int row = cells.row; row < cells.row + cells.rows; ++row) {
        for (int column = cells.column; column < cells.column + cells.columns; ++column) {
            if (!test(cells.table->cellAt(row, column).format().toTableCellFormat()))
                return false;
        }
    }
    return true;
}

// A cell format command, checked while every cell at the caret already has what it sets.
QAction *addCellFormat(ActionSet &set, const char *name, CellTest isSet,
                       std::function<QTextTableCellFormat(const CellBlock &)> format)
{
    return addCellCommand(
        set, name,
        [format](QTextEdit *, const CellBlock &cells) {
            // The new format is worked out once, before any cell changes, so a toggle decides from
            // the state before the click and every cell gets the same format.
            const QTextTableCellFormat change = format(cells);
            changeCellFormat(cells, [&](const QTextTableCellFormat &) { return change; });
        },
        isSet);
}

QAction *addVerticalAlignment(ActionSet &set, const char *name, QTextCharFormat::VerticalAlignment alignment)
{
    const auto shows = [alignment](const QTextTableCellFormat &cell) {
        const QTextCharFormat::VerticalAlignment own = cell.verticalAlignment();
        // A cell with AlignNormal counts as top aligned. A fresh cell therefore shows Top checked,
        // while Middle and Bottom are not.
        return own == alignment || (own == QTextCharFormat::AlignNormal && alignment == QTextCharFormat::AlignTop);
    };
    return addCellFormat(
        set, name, [shows](const CellBlock &cells) { return allCells(cells, shows); },
        [alignment](const CellBlock &) {
            QTextTableCellFormat format;
            format.setVerticalAlignment(alignment);
            return format;
        });
}

QAction *addBorderSide(ActionSet &set, const char *name, CellSide side)
{
    const auto on = [side](const CellBlock &cells) {
        return allCells(cells, [&](const QTextTableCellFormat &cell) {
            return sideWidth(cells.table, cell, side) > 0;
        });
    };
    return addCellFormat(set, name, on, [side, on](const CellBlock &cells) {
        // The border side toggles: if every cell already draws this side, the command sets width
        // 0, otherwise width 1. With a table border of 1 and no cell overrides, the side counts as
        // on, so the first click removes it.
        return sideBorder(side, on(cells) ? 0 : 1);
    });
}

QTextTableCellFormat allSides(double width)
{
    QTextTableCellFormat format;
    // The four side formats are merged into one, so the result sets width, style and brush for
    // every side.
    for (const CellSide side : {CellSide::Left, CellSide::Top, CellSide::Right, CellSide::Bottom})
        format.merge(sideBorder(side, width));
    return format;
}

QAction *addAllSides(ActionSet &set, const char *name, double width)
{
    const auto shows = [width](const CellBlock &cells) {
        return allCells(cells, [&](const QTextTableCellFormat &cell) {
            for (const CellSide side : {CellSide::Left, CellSide::Top, CellSide::Right, CellSide::Bottom}) {
                // Each side of each cell must agree with `width`: for width 1 every side must be
                // drawn, and for width 0 none may be.
                if ((sideWidth(cells.table, cell, side) > 0) != (width > 0))
                    return false;
            }
            return true;
        });
    };
    return addCellFormat(set, name, shows, [width](const CellBlock &) { return allSides(width); });
}

} // namespace

void addTableActions(ActionSet &set)
{
    QTextEdit *editor = set.editor();
    // TableKeys is parented to the set, so Qt deletes it with the set. From here on it filters the
    // editor's key presses.
    new TableKeys(editor, &set);
    addCellCommand(set, "rvActionTableInsertRowsAbove1", [](QTextEdit *, const CellBlock &c) { insertRows(c, false); });
    addCellCommand(set, "rvActionTableInsertRowsBelow1", [](QTextEdit *, const CellBlock &c) { insertRows(c, true); });
    addCellCommand(set, "rvActionTableInsertColLeft1", [](QTextEdit *, const CellBlock &c) { insertColumns(c, false); });
    addCellCommand(set, "rvActionTableInsertColRight1", [](QTextEdit *, const CellBlock &c) { insertColumns(c, true); });
    addCellCommand(set, "rvActionTableDeleteRows1", [](QTextEdit *, const CellBlock &c) { deleteRows(c); });
    addCellCommand(set, "rvActionTableDeleteCols1", [](QTextEdit *, const CellBlock &c) { deleteColumns(c); });
    addCellCommand(set, "rvActionTableDeleteTable1", [](QTextEdit *, const CellBlock &c) { deleteTable(c.table); });
    // Merge and split work on the whole cursor rather than a CellBlock, since merging needs the
    // selection and splitting needs a plain caret; each has its own enabled test.
    set.add({.name = "rvActionTableMergeCells1",
             .run = [editor] { editor->setTextCursor(mergeCells(editor->textCursor())); },
             .enabled = [editor] { return canMerge(editor->textCursor()); }});
    set.add({.name = "rvActionTableSplitCells1",
             .run = [editor] { splitCell(editor->textCursor()); },
             .enabled = [editor] { return canSplit(editor->textCursor()); }});

    set.addCarrier({.name = "actSelectInTable"},
                   {addSelect(set, "rvActionTableSelectCell1", CellSelection::Cell),
                    addSelect(set, "rvActionTableSelectRows1", CellSelection::Rows),
                    addSelect(set, "rvActionTableSelectCols1", CellSelection::Columns),
                    addSelect(set, "rvActionTableSelectTable1", CellSelection::Table)});
    set.addCarrier({.name = "actAlignCell"},
                   {addVerticalAlignment(set, "rvActionTableCellVAlignTop1", QTextCharFormat::AlignTop),
                    addVerticalAlignment(set, "rvActionTableCellVAlignMiddle1", QTextCharFormat::AlignMiddle),
                    addVerticalAlignment(set, "rvActionTableCellVAlignBottom1", QTextCharFormat::AlignBottom)});
    // Cell text is always laid out left to right: the carrier stays, disabled, and says why.
    set.add({.name = "actRotateCell",
             .enabled = [] { return false; },
             .changesDocument = false,
             .toolTip = message::rotationUnsupported});

    addCellCommand(set, "rvActionTableCellColor1", [&set](QTextEdit *, const CellBlock &cells) {
        // The colour dialog starts from the block's top left cell, or from white when that cell
        // has no background brush. Cancelling leaves every cell unchanged.
        const QBrush now = cells.table->cellAt(cells.row, cells.column).format().background();
        const std::optional<QColor> colour = set.dialogs().chooseColor(
            now.style() == Qt::NoBrush ? QColor(Qt::white) : now.color(), message::cellColourTitle);
        if (colour) {
            // Only the background is set; changeCellFormat merges it into each cell's own format,
            // so borders and alignment stay.
            changeCellFormat(cells, [&](const QTextTableCellFormat &) {
                QTextTableCellFormat format;
                format.setBackground(*colour);
                return format;
            });
        }
    });
    // Width 1 draws all four sides solid black; width 0 sets all four to no border.
    addAllSides(set, "rvActionTableCellAllBorders1", 1);
    addAllSides(set, "rvActionTableCellNoBorders1", 0);
    addBorderSide(set, "rvActionTableCellLeftBorder1", CellSide::Left);
    addBorderSide(set, "rvActionTableCellTopBorder1", CellSide::Top);
    addBorderSide(set, "rvActionTableCellRightBorder1", CellSide::Right);
    addBorderSide(set, "rvActionTableCellBottomBorder1", CellSide::Bottom);
    // The properties apply to the whole table holding the caret's cells, whichever cells are
    // selected.
    addCellCommand(set, "rvActionTableProperties1",
                   [&set](QTextEdit *, const CellBlock &cells) { editTableProperties(set.dialogs(), cells.table); });
}

} // namespace qv::editing
