#pragma once
// The page's zoom panel: a slider and the zoom in percent, under the page, following the zoom
// however it was set (the panel, Ctrl+wheel, a chapter load keeping it).

#include <QWidget>

class QLabel;
class QSlider;

namespace qv {

class ChapterView;

class ZoomPanel : public QWidget {
    Q_OBJECT
public:
    ZoomPanel(ChapterView *view, QWidget *parent = nullptr);

    QSlider *slider() const { return m_slider; }
    QString percentText() const;

private:
    void showZoom(float percent);

    QSlider *m_slider;
    QLabel *m_percent;
};

} // namespace qv
