#pragma once
// A ruler bound to a page editor: along the top (horizontal) or down the left (vertical) of
// it, in centimetres from the paper's edge, with the margins of the page under the caret drawn
// grey and the text between them white. Dragging a margin's edge changes that margin of the
// editor's page, and of that editor alone. Without separate pages the vertical ruler shows the
// top margin only; with the paper as wide as the window the horizontal one follows it.

#include <QPointer>
#include <QWidget>

namespace qv {

class PageEditor;

class PageRuler : public QWidget {
    Q_OBJECT
public:
    PageRuler(Qt::Orientation orientation, PageEditor *editor, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Where the paper and the text of the page under the caret begin and end along the ruler,
    // in its own coordinates: paper start, text start, text end, paper end. Without separate
    // pages the vertical text end and paper end are -1.
    struct Marks {
        int paperStart = 0, textStart = 0, textEnd = -1, paperEnd = -1;
    };
    Marks marks() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Edge { None, Start, End };
    Edge edgeAt(int along) const;
    int along(const QPoint &point) const;
    void dragTo(int along);

    Qt::Orientation m_orientation;
    QPointer<PageEditor> m_editor;
    Edge m_dragged = Edge::None;
};

} // namespace qv
