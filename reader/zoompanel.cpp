/*
 * Puts a percent label and a horizontal slider in a right-aligned row bound to a ChapterView's
 * zoom. Moving the slider sets the view's zoom, and the view's zoomChanged signal updates both
 * widgets, so the panel follows the zoom however it was set.
 */
#include "reader/zoompanel.h"

#include "reader/chapterview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace qv {

namespace {
constexpr int kSliderWidth = 160;
} // namespace

ZoomPanel::ZoomPanel(ChapterView *view, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->addStretch();
    m_percent = new QLabel(this);
    layout->addWidget(m_percent);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(int(ChapterView::kMinZoom), int(ChapterView::kMaxZoom));
    m_slider->setFixedWidth(kSliderWidth);
    layout->addWidget(m_slider);

    showZoom(view->zoomPercent());
    connect(m_slider, &QSlider::valueChanged, view, [view](int value) { view->setZoomPercent(float(value)); });
    connect(view, &ChapterView::zoomChanged, this, &ZoomPanel::showZoom);
}

QString ZoomPanel::percentText() const { return m_percent->text(); }

void ZoomPanel::showZoom(float percent)
{
    // Blocks valueChanged while the slider is set, so showing the view's zoom does not call
    // setZoomPercent back into the view.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(qRound(percent));
    m_percent->setText(QStringLiteral("%1%").arg(qRound(percent)));
}

} // namespace qv
