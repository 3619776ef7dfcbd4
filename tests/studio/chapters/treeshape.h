#pragma once
// Chapter trees written as text: node names separated by blanks, each name preceded by one dot
// per level. "A .A1 ..A11 B" is A with subchapter A1 (which has A11), then B.

#include "book/bookfile.h"
#include "tests/support/printtext.h"

#include <QString>

class QTreeWidgetItem;

namespace qv {
class ChapterTree;
}

namespace qv::test {

// Replaces the tree's nodes; node k in tree order carries slot k.
void buildTree(ChapterTree &tree, const QString &shape);
// The tree in the same notation.
QString shapeOf(const ChapterTree &tree);
// A book of that shape: chapter k has the k-th name as title, id k and the text "Текст <name>".
BookData bookOfShape(const QString &shape);
// The node with the given title, or nullptr.
QTreeWidgetItem *nodeNamed(const ChapterTree &tree, const QString &name);

} // namespace qv::test
