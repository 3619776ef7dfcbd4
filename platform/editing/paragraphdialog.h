#pragma once
// The paragraph dialog: alignment, indents, spacing before and after, line height.

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace qv::editing {

class ParagraphDialog : public QDialog {
    Q_OBJECT
public:
    ParagraphDialog(const QTextBlockFormat &current, QWidget *parent);

    // Only the properties the dialog shows are set.
    QTextBlockFormat format() const;


private:
    QDoubleSpinBox *pointsBox(double pixels, double minimum);

    QComboBox *m_alignment;
    QDoubleSpinBox *m_left;
    QDoubleSpinBox *m_right;
    QDoubleSpinBox *m_firstLine;
    QDoubleSpinBox *m_before;
    QDoubleSpinBox *m_after;
    QSpinBox *m_lineHeight;
};

} // namespace qv::editing
