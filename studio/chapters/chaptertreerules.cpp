/*
 * Turns the four move commands and the four go-to commands into steps on the ChapterTree, and
 * works out which commands the selected node allows. moveChapter hands each direction to its own
 * step, built from the tree's nodeBefore, nodeAfter, insertBefore and makeLastChild. goToTarget
 * only picks a node, and chapterActionStates maps the same tests to action names.
 */
#include "studio/chapters/chaptertreerules.h"

#include "studio/chapters/chaptertree.h"

namespace qv {

namespace {

bool moveDown(ChapterTree &tree, QTreeWidgetItem *node)
{
    const QTreeWidgetItem *after = tree.nodeAfter(node);
    if (!after)
        return false;
    // With siblings A, B, C and A childless, A goes before C, giving B, A, C. When B is the last
    // node of the tree, A instead becomes the last child of its own parent, which is null for a
    // top-level node.
    if (QTreeWidgetItem *destination = tree.nodeAfter(after))
        return tree.insertBefore(node, destination);
    return tree.makeLastChild(node, node->parent());
}

bool moveLeft(ChapterTree &tree, QTreeWidgetItem *node)
{
    QTreeWidgetItem *parent = node->parent();
    if (!parent)
        return false;
    tree.insertBefore(node, parent);
    // A childless node is now followed by its former parent, which goes first.
    QTreeWidgetItem *after = tree.nodeAfter(node);
    // A node with subchapters is followed by its first child, one level deeper, so it stays before
    // its former parent. For P with children X and Y, moving X left first gives X, P(Y) and then
    // P(Y), X.
    if (after && ChapterTree::levelOf(after) == ChapterTree::levelOf(node))
        tree.insertBefore(after, node);
    return true;
}

bool moveRight(ChapterTree &tree, QTreeWidgetItem *node)
{
    // The node before in tree order may be the last descendant of the previous sibling: in A(B),
    // C, moving C right makes it the last child of B.
    QTreeWidgetItem *before = tree.nodeBefore(node);
    if (!before || before == node->parent())
        return false;  // a first child stays where it is
    return tree.makeLastChild(node, before);
}

} // namespace

bool moveChapter(ChapterTree &tree, QTreeWidgetItem *node, ChapterMove move)
{
    if (!node)
        return false;
    switch (move) {
    case ChapterMove::Up:
        return tree.insertBefore(node, tree.nodeBefore(node));
    case ChapterMove::Down:
        return moveDown(tree, node);
    case ChapterMove::Left:
        return moveLeft(tree, node);
    case ChapterMove::Right:
        return moveRight(tree, node);
    }
    // Reached only for a value outside the enum.
    return false;
}

QTreeWidgetItem *goToTarget(const ChapterTree &tree, const QTreeWidgetItem *selected, ChapterGoTo target)
{
    if (!selected)
        return nullptr;
    switch (target) {
    case ChapterGoTo::First:
        return tree.firstNode();
    case ChapterGoTo::Previous:
        return tree.nodeBefore(selected);
    case ChapterGoTo::Next:
        return tree.nodeAfter(selected);
    case ChapterGoTo::Last:
        return tree.lastNode();
    }
    return nullptr;
}

QList<ChapterActionState> chapterActionStates(const ChapterTree &tree, const QTreeWidgetItem *selected)
{
    const bool first = selected == tree.firstNode();
    const bool last = !tree.nodeAfter(selected);
    const bool topLevel = selected && !selected->parent();
    const bool afterParent = selected && selected->parent() && tree.nodeBefore(selected) == selected->parent();
    const bool any = selected != nullptr;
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
