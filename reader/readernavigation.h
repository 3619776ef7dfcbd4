#pragma once
// Where the reader goes when the user clicks a chapter or gives a navigation command: the click
// history with its position, the last clicked node, and the tree-order moves. Nodes are named by
// their absolute index (pre-order over the whole tree, collapsed nodes included). No command
// returns a node outside the tree or reads outside the history.

#include "platform/core/errors.h"

#include <QList>
#include <optional>

namespace qv {

namespace text::reader {
// The tree view's error for a node that does not exist.
inline const QString invalidIndex = QStringLiteral("Invalid index");
} // namespace text::reader

class ReaderNavigation {
public:
    // A fresh history [0] at position 0, last clicked node 0, over a tree of `nodeCount` nodes.
    void reset(int nodeCount);

    int nodeCount() const { return m_nodeCount; }
    const QList<int> &history() const { return m_history; }
    int historyPosition() const { return m_position; }

    // A click on a node: the node to load, recorded in the history after the entries up to the
    // position; nothing when it is the node clicked last or not in the tree.
    std::optional<int> click(int node);
    // "Назад" and "Вперед": one step through the history; nothing at its ends.
    std::optional<int> previousItem();
    std::optional<int> nextItem();

    // First, Back, Next and Last in tree order from the selected node. They record nothing.
    // A target outside the tree raises the tree view's "Invalid index".
    int first() const { return checked(0); }
    int back(int selected) const { return checked(selected - 1); }
    int next(int selected) const { return checked(selected + 1); }
    int last() const { return checked(m_nodeCount - 1); }

    struct States {
        bool first = true, back = true, next = true, last = true;
        bool previousItem = true, nextItem = true;
        friend bool operator==(const States &, const States &) = default;
    };
    // The enabled states of the six commands with `selected` as the selected node.
    States states(int selected) const;

private:
    int checked(int node) const;
    bool inTree(int node) const { return node >= 0 && node < m_nodeCount; }
    std::optional<int> stepTo(int position);

    int m_nodeCount = 0;
    QList<int> m_history{0};
    int m_position = 0;
    int m_lastClicked = 0;
};

} // namespace qv
