/*
 * Edits the size at which a picture is shown, in whole pixels. The constructor rounds the current
 * size into two spin boxes. When both sides are positive, it links the boxes so that, while the
 * checkbox is on, changing one recomputes the other from the starting ratio. size() returns the
 * two values as they stand.
 */
#include "platform/editing/picturesizedialog.h"

#include "platform/editing/dialogbuttons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <cmath>

namespace qv::editing {

namespace {
constexpr int kMaxPixels = 10000;

QSpinBox *pixelsBox(double value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(1, kMaxPixels);
    box->setSuffix(QObject::tr(" пикс."));
    // Rounds half away from zero; values below 1 or above 10000 are clamped by the range.
    box->setValue(int(std::lround(value)));
    return box;
}
} // namespace

PictureSizeDialog::PictureSizeDialog(const QSizeF &current, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Свойства рисунка"));
    m_width = pixelsBox(current.width(), this);
    m_height = pixelsBox(current.height(), this);
    m_keepRatio = new QCheckBox(tr("Сохранять пропорции"), this);
    m_keepRatio->setChecked(true);
    // A zero or negative side gives no usable ratio, so the checkbox is disabled and the boxes are
    // not linked.
    const bool hasRatio = current.width() > 0 && current.height() > 0;
    m_keepRatio->setEnabled(hasRatio);
    if (hasRatio) {
        // Fixed from the starting size rather than the current values, so repeated edits do not
        // drift; for 400×300 the ratio is 0.75, and width 200 gives height 150.
        const double ratio = current.height() / current.width();
        connect(m_width, &QSpinBox::valueChanged, this, [this, ratio] { follow(m_width, m_height, ratio); });
        connect(m_height, &QSpinBox::valueChanged, this,
                [this, ratio] { follow(m_height, m_width, 1.0 / ratio); });
    }
    auto *form = new QFormLayout(this);
    form->addRow(tr("Ширина:"), m_width);
    form->addRow(tr("Высота:"), m_height);
    form->addRow(m_keepRatio);
    addOkCancel(this, form);
}

void PictureSizeDialog::follow(QSpinBox *changed, QSpinBox *other, double ratio)
{
    // m_following stops the other box's valueChanged from calling back in and rewriting the box
    // the user just changed.
    if (m_following || !m_keepRatio->isChecked())
        return;
    m_following = true;
    other->setValue(int(std::lround(changed->value() * ratio)));
    m_following = false;
}

QSizeF PictureSizeDialog::size() const
{
    return QSizeF(m_width->value(), m_height->value());
}

} // namespace qv::editing
