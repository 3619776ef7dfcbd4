#pragma once
// The reader's chapter page: the chapter as one continuous white sheet as wide as the view,
// read-only (text can be selected and copied), at a zoom the user sets with Ctrl+wheel.
// The studio's page editor shows paper-width pages on a desk; the reader wants no page frames
// or gaps, so it has this plain view over the same content stream.

#include <QByteArray>
#include <QFont>
#include <QTextEdit>

namespace qv {

class ChapterView : public QTextEdit {
    Q_OBJECT
public:
    explicit ChapterView(QWidget *parent = nullptr);

    // Zoom in percent; scales the document's default font.
    float zoomPercent() const { return m_zoom; }
    void setZoomPercent(float percent);

    // Replaces the page with a content stream. Returns false when the stream was damaged.
    bool loadContent(const QByteArray &stream);
    void clearContent();

signals:
    void zoomChanged(float percent);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    float m_zoom = 100.0f;
    QFont m_baseFont;
};

} // namespace qv
