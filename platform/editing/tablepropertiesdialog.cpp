/*
 * Builds a form from the table's current format and returns a new format holding only the five
 * properties shown, read back from its widgets. The spin boxes clamp any current value outside
 * their ranges.
 */
#include "platform/editing/tablepropertiesdialog.h"

#include "platform/editing/dialogbuttons.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace qv::editing {

namespace {
// The order matches the combo box items: index 0 is left, 1 is centre, 2 is right.
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr double kMaxPixels = 100;

QDoubleSpinBox *pixelsBox(double value, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    // The range is 0 to 100 with one decimal; a larger current value is shown clamped to 100.
    box->setRange(0, kMaxPixels);
    box->setDecimals(1);
    box->setValue(value);
    return box;
}
} // namespace

TablePropertiesDialog::TablePropertiesDialog(const QTextTableFormat &current, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Свойства таблицы"));
    m_width = new QSpinBox(this);
    m_width->setRange(10, 100);
    m_width->setSuffix(QStringLiteral(" %"));
    const QTextLength width = current.width();
    // A width not given in percent shows as 100 %, and a percentage below 10 is clamped up to 10
    // by the range.
    m_width->setValue(width.type() == QTextLength::PercentageLength ? int(width.rawValue()) : 100);
    m_alignment = new QComboBox(this);
    m_alignment->addItems({tr("Слева"), tr("По центру"), tr("Справа")});
    // Only the horizontal bits are shown; a table with no horizontal alignment shows as left.
    const Qt::Alignment horizontal = current.alignment() & Qt::AlignHorizontal_Mask;
    m_alignment->setCurrentIndex(horizontal == Qt::AlignHCenter ? 1 : horizontal == Qt::AlignRight ? 2 : 0);
    m_border = pixelsBox(current.border(), this);
    m_padding = pixelsBox(current.cellPadding(), this);
    m_spacing = pixelsBox(current.cellSpacing(), this);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Ширина:"), m_width);
    form->addRow(tr("Выравнивание:"), m_alignment);
    form->addRow(tr("Толщина рамки:"), m_border);
    form->addRow(tr("Поля ячеек:"), m_padding);
    form->addRow(tr("Расстояние между ячейками:"), m_spacing);
    addOkCancel(this, form);
}

QTextTableFormat TablePropertiesDialog::format() const
{
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, m_width->value()));
    // The index stays within 0 to 2 because the combo box has exactly three items and one is
    // always current.
    format.setAlignment(kAlignments[m_alignment->currentIndex()]);
    format.setBorder(m_border->value());
    format.setCellPadding(m_padding->value());
    format.setCellSpacing(m_spacing->value());
    return format;
}

} // namespace qv::editing
