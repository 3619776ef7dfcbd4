#pragma once
// The table properties dialog: width, alignment, border, cell padding and spacing.

#include <QDialog>
#include <QTextTableFormat>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace qv::editing {

class TablePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    TablePropertiesDialog(const QTextTableFormat &current, QWidget *parent);

    // Only the properties the dialog shows are set.
    QTextTableFormat format() const;


private:
    QSpinBox *m_width;
    QComboBox *m_alignment;
    QDoubleSpinBox *m_border;
    QDoubleSpinBox *m_padding;
    QDoubleSpinBox *m_spacing;
};

} // namespace qv::editing
