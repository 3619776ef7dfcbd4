/*
 * Implements the tree rules on a flat list in tree order, where a node's subtree is the run of
 * deeper nodes after it and its parent is the nearest shallower node before it. Every move ends in
 * relocate, which lifts a subtree out, re-levels it and puts it back, once insertBefore or
 * makeLastChild have refused a move into the node's own subtree or to its current place. The
 * command moves are built from those two. The go-to and enabled-state helpers only read positions
 * and depths.
 */
#include "book/chaptertreerules.h"

#include <algorithm>

namespace qv {

namespace {

bool inside(const QList<ChapterNode> &tree, qsizetype node)
{
    return node >= 0 && node < tree.size();
}

bool inSubtree(const QList<ChapterNode> &tree, qsizetype node, qsizetype root)
{
    return node >= root && node < subtreeEnd(tree, root);
}

// Takes the node with its subtree out and puts it before position `at` of the tree as it was
// (at the end for tree.size()), its depth becoming `level`. Returns its new position.
qsizetype relocate(QList<ChapterNode> &tree, qsizetype node, qsizetype at, qint32 level)
{
    const qsizetype count = subtreeEnd(tree, node) - node;
    QList<ChapterNode> subtree = tree.mid(node, count);
    // The whole subtree shifts by one amount, so inner depths keep their differences: a root at 2
    // with a child at 3, moved to level 0, gives 0 and 1.
    const qint32 shift = level - subtree.first().level;
    for (ChapterNode &chapter : subtree)
        chapter.level += shift;
    tree.remove(node, count);
    // Removing the subtree first pulls every later position back by count: for node 1, count 2 and
    // at 5, the insert goes at 3.
    if (at > node)
        at -= count;
    // Room is made with default nodes that the copy then overwrites.
    tree.insert(at, count, ChapterNode());
    std::copy(subtree.cbegin(), subtree.cend(), tree.begin() + at);
    return at;
}

std::optional<qsizetype> moveDown(QList<ChapterNode> &tree, qsizetype node)
{
    const qsizetype after = node + 1;
    if (!inside(tree, after))
        return std::nullopt;
    // For A, B, C at one level, moving A gives B, A, C; with only one node after it, the node goes
    // to the end of its parent instead.
    if (inside(tree, after + 1))
        return insertBefore(tree, node, after + 1);
    return makeLastChild(tree, node, parentOf(tree, node));
}

std::optional<qsizetype> moveLeft(QList<ChapterNode> &tree, qsizetype node)
{
    const qsizetype parent = parentOf(tree, node);
    if (parent < 0)
        return std::nullopt;
    // The parent is never in the node's subtree nor right after it, so this move always happens
    // and the node takes the parent's depth.
    node = *insertBefore(tree, node, parent);
    // A childless node is now followed by its former parent, which goes first.
    const qsizetype after = node + 1;
    // A node with children is followed by a deeper node and stays before the parent. For P with
    // child X, X, P at the top becomes P, X, leaving X just past P's subtree.
    if (inside(tree, after) && tree[after].level == tree[node].level) {
        const qsizetype count = subtreeEnd(tree, after) - after;
        insertBefore(tree, after, node);
        node += count;
    }
    return node;
}

std::optional<qsizetype> moveRight(QList<ChapterNode> &tree, qsizetype node)
{
    const qsizetype before = node - 1;
    // The node before is either the parent or the last node of an earlier sibling's subtree, which
    // becomes the new parent even when deeper: in A, B under A, C, moving C right makes it a child
    // of B.
    if (before < 0 || before == parentOf(tree, node))
        return std::nullopt;  // a first child stays where it is
    return makeLastChild(tree, node, before);
}

} // namespace

qsizetype subtreeEnd(const QList<ChapterNode> &tree, qsizetype node)
{
    qsizetype end = node + 1;
    // For A(0), B(1), C(2), D(1) the subtree of B ends at 3.
    while (end < tree.size() && tree[end].level > tree[node].level)
        ++end;
    return end;
}

qsizetype parentOf(const QList<ChapterNode> &tree, qsizetype node)
{
    for (qsizetype k = node - 1; k >= 0; --k)
        if (tree[k].level < tree[node].level)
            return k;
    return -1;
}

std::optional<qsizetype> insertBefore(QList<ChapterNode> &tree, qsizetype node, qsizetype target)
{
    // The subtree test also refuses a target equal to node.
    if (!inside(tree, node) || !inside(tree, target) || inSubtree(tree, target, node))
        return std::nullopt;
    // A target at the subtree's end but shallower lies past the parent's subtree, so the node
    // moves out to that level.
    if (target == subtreeEnd(tree, node) && tree[target].level == tree[node].level)
        return std::nullopt;  // already directly before it
    return relocate(tree, node, target, tree[target].level);
}

std::optional<qsizetype> makeLastChild(QList<ChapterNode> &tree, qsizetype node, qsizetype parent)
{
    if (!inside(tree, node) || (parent >= 0 && (!inside(tree, parent) || inSubtree(tree, parent, node))))
        return std::nullopt;
    const qsizetype end = parent < 0 ? tree.size() : subtreeEnd(tree, parent);
    // It is already the last child when the parent matches and its subtree ends where the parent's
    // does.
    if (parentOf(tree, node) == parent && subtreeEnd(tree, node) == end)
        return std::nullopt;
    // end always lies after node, so relocate pulls it back by the subtree's size.
    return relocate(tree, node, end, parent < 0 ? 0 : tree[parent].level + 1);
}

std::optional<qsizetype> moveChapter(QList<ChapterNode> &tree, qsizetype node, ChapterMove move)
{
    if (!inside(tree, node))
        return std::nullopt;
    switch (move) {
    case ChapterMove::Up:
        // For the first node, node - 1 is -1 and insertBefore refuses.
        return insertBefore(tree, node, node - 1);
    case ChapterMove::Down:
        return moveDown(tree, node);
    case ChapterMove::Left:
        return moveLeft(tree, node);
    case ChapterMove::Right:
        return moveRight(tree, node);
    }
    return std::nullopt;
}

bool acceptsDrop(qsizetype dragged, qsizetype target)
{
    // insertBefore still refuses a target in the dragged subtree or directly after it.
    return dragged >= 0 && target >= 0 && dragged != target;
}

qsizetype goToTarget(const QList<ChapterNode> &tree, qsizetype selected, ChapterGoTo target)
{
    if (!inside(tree, selected))
        return -1;
    // Previous and Next step through tree order, not siblings: Next from a chapter with
    // subchapters selects its first child.
    qsizetype node = -1;
    switch (target) {
    case ChapterGoTo::First:
        node = 0;
        break;
    case ChapterGoTo::Previous:
        node = selected - 1;
        break;
    case ChapterGoTo::Next:
        node = selected + 1;
        break;
    case ChapterGoTo::Last:
        node = tree.size() - 1;
        break;
    }
    return inside(tree, node) ? node : -1;
}

QList<ChapterActionState> chapterActionStates(const QList<ChapterNode> &tree, qsizetype selected)
{
    const bool any = inside(tree, selected);
    const bool first = selected == 0;
    const bool last = selected == tree.size() - 1;
    const bool topLevel = any && tree[selected].level == 0;
    // A shallower node just before the selected one is, in tree order, its parent.
    const bool afterParent = any && selected > 0 && tree[selected - 1].level < tree[selected].level;
    return {
        {"rvActionUp", any && !first},
        {"rvActionFirst", any && !first},
        {"rvActionBackward", any && !first},
        {"rvActionDown", any && !last},
        {"rvActionLast", any && !last},
        {"rvActionForward", any && !last},
        {"rvActionLeft", any && !topLevel},
        {"rvActionRight", any && !afterParent},
    };
}

} // namespace qv
