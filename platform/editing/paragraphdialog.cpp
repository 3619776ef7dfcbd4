/*
 * Builds a form that edits a paragraph's block format. The constructor loads each control from the
 * given QTextBlockFormat, and format() reads the controls back into a new format. Lengths are
 * shown in points but stored in pixels, so pixelsToPoints and pointsToPixels convert them in each
 * direction. Alignment maps through kAlignments by combo index. Line height is always written as a
 * proportional percentage.
 */
#include "platform/editing/paragraphdialog.h"

#include "platform/editing/dialogbuttons.h"
#include "platform/editing/editingunits.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace qv::editing {

namespace {
// Same order as the combo items added in the constructor; format() indexes this array by the
// combo's current index, so the two lists must change together.
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
// Upper bound of every points box; the first-line indent also takes its negative as lower bound,
// so a hanging indent can go down to -1000 pt.
constexpr double kMaxPoints = 1000;
constexpr int kMinLineHeight = 50;
constexpr int kMaxLineHeight = 500;

int alignmentIndex(Qt::Alignment alignment)
{
    // Keeps only the horizontal flags and drops AlignAbsolute, so AlignLeft | AlignAbsolute |
    // AlignTop compares equal to AlignLeft.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    for (int i = 0; i < int(std::size(kAlignments)); ++i) {
        if (horizontal == kAlignments[i])
            return i;
    }
    // Any other combination, including no horizontal flag at all, is shown as the first entry,
    // left.
    return 0;
}
} // namespace

ParagraphDialog::ParagraphDialog(const QTextBlockFormat &current, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Абзац"));
    m_alignment = new QComboBox(this);
    m_alignment->addItems({tr("По левому краю"), tr("По центру"), tr("По правому краю"), tr("По ширине")});
    m_alignment->setCurrentIndex(alignmentIndex(current.alignment()));
    m_left = pointsBox(current.leftMargin(), 0);
    m_right = pointsBox(current.rightMargin(), 0);
    m_firstLine = pointsBox(current.textIndent(), -kMaxPoints);
    m_before = pointsBox(current.topMargin(), 0);
    m_after = pointsBox(current.bottomMargin(), 0);
    m_lineHeight = new QSpinBox(this);
    m_lineHeight->setRange(kMinLineHeight, kMaxLineHeight);
    m_lineHeight->setSuffix(QStringLiteral(" %"));
    const bool proportional = current.lineHeightType() == QTextBlockFormat::ProportionalHeight;
    // A line height of another type has no percentage, so the box starts at 100; accepting the
    // dialog then replaces it with 100 % proportional. A percentage outside 50–500 is clamped by
    // setValue.
    m_lineHeight->setValue(proportional ? int(current.lineHeight()) : 100);

    auto *form = new QFormLayout(this);
    form->addRow(tr("Выравнивание:"), m_alignment);
    form->addRow(tr("Отступ слева:"), m_left);
    form->addRow(tr("Отступ справа:"), m_right);
    form->addRow(tr("Первая строка:"), m_firstLine);
    form->addRow(tr("Интервал перед:"), m_before);
    form->addRow(tr("Интервал после:"), m_after);
    form->addRow(tr("Междустрочный интервал:"), m_lineHeight);
    addOkCancel(this, form);
}

// The pixel value is converted to points, and setValue rounds it to one decimal and clamps it into
// [minimum, 1000].
QDoubleSpinBox *ParagraphDialog::pointsBox(double pixels, double minimum)
{
    auto *box = new QDoubleSpinBox(this);
    box->setRange(minimum, kMaxPoints);
    box->setDecimals(1);
    box->setSuffix(tr(" пт"));
    box->setValue(pixelsToPoints(pixels));
    return box;
}

QTextBlockFormat ParagraphDialog::format() const
{
    QTextBlockFormat format;
    // The combo always holds the four fixed items, so the index stays within kAlignments.
    format.setAlignment(kAlignments[m_alignment->currentIndex()]);
    format.setLeftMargin(pointsToPixels(m_left->value()));
    format.setRightMargin(pointsToPixels(m_right->value()));
    format.setTextIndent(pointsToPixels(m_firstLine->value()));
    format.setTopMargin(pointsToPixels(m_before->value()));
    format.setBottomMargin(pointsToPixels(m_after->value()));
    // Written as proportional even if the paragraph had another line height type before.
    format.setLineHeight(m_lineHeight->value(), QTextBlockFormat::ProportionalHeight);
    return format;
}

} // namespace qv::editing
