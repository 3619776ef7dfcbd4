#pragma once
// The symbol dialog: a character table of a chosen font and block of characters; a double
// click or OK takes the character under the selection.

#include "platform/editing/editingdialogs.h"

#include <QDialog>

class QComboBox;
class QFontComboBox;
class QTableWidget;

namespace qv::editing {

class SymbolDialog : public QDialog {
    Q_OBJECT
public:
    SymbolDialog(const QFont &current, QWidget *parent);

    // The character under the table's selection; code 0 when nothing is selected.
    SymbolChoice choice() const;


private:
    void fill();

    QFontComboBox *m_font;
    QComboBox *m_block;
    QTableWidget *m_table;
};

} // namespace qv::editing
