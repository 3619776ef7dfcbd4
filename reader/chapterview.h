#pragma once
// The reader's chapter page: the chapter as one continuous white sheet as wide as the view,
// read-only (text can be selected and copied), at a zoom the user sets with Ctrl+wheel or the
// zoom panel. The studio's page editor shows paper-width pages on a desk; the reader wants no
// page frames or gaps, so it has this plain view over the same content stream.
//
// Zoom scales every font size on the page, the default one and those the content sets itself,
// and every picture (formula pictures included); content put on the page comes at 100 % and is
// brought to the current zoom.

#include <QByteArray>
#include <QFont>
#include <QTextEdit>

namespace qv {

class ChapterView : public QTextEdit {
    Q_OBJECT
public:
    explicit ChapterView(QWidget *parent = nullptr);

    static constexpr float kMinZoom = 10.0f;
    static constexpr float kMaxZoom = 500.0f;

    // Zoom in percent, from kMinZoom to kMaxZoom.
    float zoomPercent() const { return m_zoom; }
    void setZoomPercent(float percent);

    // Replaces the page with a content stream. Returns false when the stream was damaged. The
    // page then shows another QTextDocument: take document() afresh after a load.
    bool loadContent(const QByteArray &stream);
    void clearContent();
    // Brings content written straight into the document (at 100 %) to the current zoom.
    void zoomNewContent();

signals:
    void zoomChanged(float percent);

protected:
    void wheelEvent(QWheelEvent *event) override;
    // A copy carries the selection as text, HTML, a content stream (pasted into the studio it
    // keeps its formats and pictures), RTF and its first picture (chaptercopy.h).
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Multiplies the font sizes the content sets itself and the pictures' sizes.
    static void scaleContent(QTextDocument &doc, double factor);

    float m_zoom = 100.0f;
    QFont m_baseFont;
};

} // namespace qv
