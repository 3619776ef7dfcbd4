#pragma once
// The picture properties dialog: the size a picture is shown at, its proportions kept at will.

#include <QDialog>
#include <QSizeF>

class QCheckBox;
class QSpinBox;

namespace qv::editing {

class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    PictureSizeDialog(const QSizeF &current, QWidget *parent);

    QSizeF size() const;


private:
    void follow(QSpinBox *changed, QSpinBox *other, double ratio);

    QSpinBox *m_width;
    QSpinBox *m_height;
    QCheckBox *m_keepRatio;
    bool m_following = false;
};

} // namespace qv::editing
