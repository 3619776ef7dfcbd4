#pragma once
// The formula window's picture control: shows its bitmap at its natural size from the top-left
// corner, without stretching, within the control's own width and height. It is transparent: the
// colour of the bitmap's bottom-left pixel (the white ground) lets the background show.

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace qv {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    void SetPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QPixmap m_shown;
};

} // namespace qv
