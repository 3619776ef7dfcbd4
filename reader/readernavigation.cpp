/*
 * Tracks a click history as a list of node indices with a position in it, and checks every
 * tree-order target against the node count.
 */
#include "reader/readernavigation.h"

namespace qv {

void ReaderNavigation::reset(int nodeCount)
{
    m_nodeCount = qMax(0, nodeCount);
    m_history = {0};
    m_position = 0;
    m_lastClicked = 0;
}

std::optional<int> ReaderNavigation::click(int node)
{
    if (!inTree(node) || node == m_lastClicked)
        return std::nullopt;
    m_lastClicked = node;
    ++m_position;
    // Entries past the position are dropped: history [0,3,5] at position 1, then a click on 7,
    // gives [0,3,7] at position 2.
    m_history.resize(m_position + 1);
    m_history[m_position] = node;
    return node;
}

std::optional<int> ReaderNavigation::stepTo(int position)
{
    // An entry outside the tree is refused and the position stays where it was.
    if (position < 0 || position >= m_history.size() || !inTree(m_history[position]))
        return std::nullopt;
    m_position = position;
    return m_history[position];
}

std::optional<int> ReaderNavigation::previousItem() { return stepTo(m_position - 1); }

std::optional<int> ReaderNavigation::nextItem() { return stepTo(m_position + 1); }

int ReaderNavigation::checked(int node) const
{
    if (!inTree(node))
        throw Error(text::reader::invalidIndex);
    return node;
}

ReaderNavigation::States ReaderNavigation::states(int selected) const
{
    States s;
    // With one node, selecting 0 disables all four tree moves.
    if (selected == 0)
        s.first = s.back = false;
    if (selected == m_nodeCount - 1)
        s.last = s.next = false;
    if (m_position == 0)
        s.previousItem = false;
    if (m_position == m_history.size() - 1)
        s.nextItem = false;
    return s;
}

} // namespace qv
