/*
 * Shows two spin boxes that start at the last size used and are bounded by the same limits
 * insertTable checks, and returns their values as a TableSize.
 */
#include "platform/editing/tablesizedialog.h"

#include "platform/editing/dialogbuttons.h"
#include "platform/editing/tableedit.h"

#include <QFormLayout>
#include <QSpinBox>

namespace qv::editing {

TableSizeDialog::TableSizeDialog(const TableSize &last, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Вставить таблицу"));
    m_rows = new QSpinBox(this);
    m_rows->setRange(1, kMaxTableRows);
    // setValue clamps the last size into range, so a last row count of 0 shows as 1.
    m_rows->setValue(last.rows);
    m_columns = new QSpinBox(this);
    m_columns->setRange(1, kMaxTableColumns);
    m_columns->setValue(last.columns);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Число строк:"), m_rows);
    form->addRow(tr("Число столбцов:"), m_columns);
    addOkCancel(this, form);
}

TableSize TableSizeDialog::size() const
{
    return {m_rows->value(), m_columns->value()};
}

} // namespace qv::editing
