#pragma once
// The insert table dialog: how many rows and columns.

#include "platform/editing/editingdialogs.h"

#include <QDialog>

class QSpinBox;

namespace qv::editing {

class TableSizeDialog : public QDialog {
    Q_OBJECT
public:
    TableSizeDialog(const TableSize &last, QWidget *parent);

    TableSize size() const;


private:
    QSpinBox *m_rows;
    QSpinBox *m_columns;
};

} // namespace qv::editing
