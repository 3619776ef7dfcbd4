#pragma once
// A tree widget that reports every mouse click in it that does not start a drag
// (clickreporting.h), and finds its nodes by their position in tree order.

#include "platform/ui/clickreporting.h"

#include <QTreeWidget>

namespace qv {

class TreeView : public ClickReporting<QTreeWidget> {
    Q_OBJECT
public:
    explicit TreeView(QWidget *parent = nullptr);

    // The node's pre-order position over the whole tree, collapsed nodes included; -1 for none.
    int absoluteIndex(const QTreeWidgetItem *item) const;
    // The node at a pre-order position, or nullptr.
    QTreeWidgetItem *itemAtAbsoluteIndex(int index) const;

signals:
    void anyClick();

protected:
    void reportClick() override;
};

} // namespace qv
