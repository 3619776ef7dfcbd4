#pragma once
// An item view that reports every mouse click in it that does not start a drag: on a node, on the
// node already selected, on an expand button or on empty space. The click is reported after the
// view has handled the release, so it sees the selection the press made.

#include <QMouseEvent>
#include <utility>

namespace qv {

template <class ItemView>
class ClickReporting : public ItemView {
public:
    using ItemView::ItemView;

protected:
    // The view's own signal for the click.
    virtual void reportClick() = 0;

    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = true;
        ItemView::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ItemView::mouseReleaseEvent(event);
        if (std::exchange(m_pressed, false))
            reportClick();
    }

    void startDrag(Qt::DropActions supportedActions) override
    {
        m_pressed = false;  // a press that starts a drag is no click
        ItemView::startDrag(supportedActions);
    }

private:
    bool m_pressed = false;
};

} // namespace qv
