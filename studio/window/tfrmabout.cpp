#include "studio/window/tfrmabout.h"

#include "platform/ui/handlerguard.h"
#include "studio/studiotexts.h"
#include "studio/window/windowtexts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {

constexpr int kPictureWidth = 41;
constexpr int kPictureHeight = 49;

// The program's picture: a closed book seen from the front.
QPixmap programPicture()
{
    QPixmap pixmap(kPictureWidth, kPictureHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 110), 1.5));
    p.setBrush(QColor(60, 110, 190));
    p.drawRoundedRect(QRectF(6.5, 2.5, 32, 44), 2, 2);     // cover
    p.setBrush(QColor(30, 60, 110));
    p.drawRect(QRectF(2.5, 2.5, 6, 44));                  // spine
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(14, 14), QPointF(32, 14));           // title lines
    p.drawLine(QPointF(14, 20), QPointF(28, 20));
    return pixmap;
}

QLabel *label(QWidget *parent, const QString &text, int pixelSize, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    if (pixelSize > 0) {
        QFont font = l->font();
        font.setPixelSize(pixelSize);
        l->setFont(font);
    }
    l->setGeometry(geometry);
    return l;
}

// Half of `difference`, to the nearest integer, an exact half to the even neighbour.
int halfToEven(int difference)
{
    int half = difference / 2;
    if (difference % 2 != 0 && half % 2 != 0)
        half += difference > 0 ? 1 : -1;
    return half;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(380, 293);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    Image1 = new QLabel(this);
    Image1->setPixmap(programPicture());
    Image1->setGeometry(24, 24, kPictureWidth, kPictureHeight);
    lblName = label(this, text::studio::programName, 27, QRect(80, 24, 280, 34));
    lblVersion = label(this, text::window::aboutVersion, 19, QRect(80, 60, 280, 26));
    int y = 200;
    for (const QString &line : text::window::aboutMakerLines) {
        lblMaker << label(this, line, 0, QRect(24, y, 332, 18));
        y += 20;
    }
    for (QLabel *l : findChildren<QLabel *>())
        l->adjustSize();  // a click beside a text is a click on the window
}

QPoint TfrmAbout::centredOver(const QRect &owner, const QSize &size)
{
    return {owner.left() + halfToEven(owner.width() - size.width()), owner.top() + halfToEven(owner.height() - size.height())};
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent *event)
{
    // A label passes its clicks on to the window; only the window's own area closes it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && !childAt(event->position().toPoint()))
        runHandler(this, [this] { FormClick(); });
    QDialog::mouseReleaseEvent(event);
}

void TfrmAbout::FormClick() { close(); }

} // namespace qv
