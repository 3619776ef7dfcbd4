#pragma once
// A tree widget that reports every mouse click in it that does not start a drag: on a node,
// on the node already selected, on an expand button or on empty space.

#include <QTreeWidget>

namespace qv {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent = nullptr);

    // The node's pre-order position over the whole tree, collapsed nodes included; -1 for none.
    int absoluteIndex(const QTreeWidgetItem *item) const;
    // The node at a pre-order position, or nullptr.
    QTreeWidgetItem *itemAtAbsoluteIndex(int index) const;
    // Every node in pre-order.
    QList<QTreeWidgetItem *> itemsInTreeOrder() const;

signals:
    void anyClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool m_pressed = false;
};

} // namespace qv
