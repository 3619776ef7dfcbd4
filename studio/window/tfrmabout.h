#pragma once
// The about window, created once at start and shown by the about command: no border and no
// caption bar; the program's picture and name, its version and three lines about its maker.
// A click on the window's free area (not on the picture or a text) closes it.

#include <QDialog>
#include <QList>

class QLabel;

namespace qv {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;      // the program's picture
    QLabel *lblName = nullptr;     // "Quirevane"
    QLabel *lblVersion = nullptr;
    QList<QLabel *> lblMaker;      // three lines

    void FormClick();

    // Where the window stands centred over `owner`'s frame: each offset is half the difference
    // of the sizes, rounded to the nearest integer with halves to the even one.
    static QPoint centredOver(const QRect &owner, const QSize &size);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace qv
