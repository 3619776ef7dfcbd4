/*
 * Stores the picture and paints a pixmap of it at the widget's origin, with the pixels of its
 * bottom-left colour masked out.
 */
#include "formula/window/formulaimage.h"

#include <QBitmap>
#include <QPainter>

namespace qv {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    m_shown = QPixmap::fromImage(picture);
    // A null image has no pixel to sample, so it gets no mask.
    if (!picture.isNull()) {
        const QRgb ground = picture.pixel(0, picture.height() - 1);
        m_shown.setMask(QBitmap::fromImage(picture.createMaskFromColor(ground, Qt::MaskInColor)));
    }
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_shown);
}

} // namespace qv
