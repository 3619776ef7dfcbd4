#pragma once
// Tab and Shift+Tab in a table move the caret to the next and the previous cell, selecting that
// cell's text, as word processors do; Tab in the last cell adds a row and goes to its first cell.
// Outside tables the keys reach the editor as usual.

#include <QObject>

class QTextCursor;
class QTextEdit;

namespace qv::editing {

// Moves the cursor to the neighbouring cell; false when the cursor is not in a table or Shift+Tab
// was pressed in the first cell (nothing changes then). Tab in the last cell adds a row; it throws
// as ensureRoomForCells (tableedit.h) does when the chapter has no room for one.
bool moveToNeighbourCell(QTextCursor &cursor, bool backwards);

class TableKeys : public QObject {
    Q_OBJECT
public:
    TableKeys(QTextEdit *editor, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *m_editor;
};

} // namespace qv::editing
