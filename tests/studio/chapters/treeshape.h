#pragma once
// The chapter tree on screen and books written in the notation of outlineshape.h.

#include "book/bookfile.h"
#include "tests/support/outlineshape.h"
#include "tests/support/printtext.h"

#include <QModelIndex>
#include <QString>

namespace qv {
class ChapterTree;
}

namespace qv::test {

// The tree in the same notation, as its view's model gives it.
QString shapeOf(const ChapterTree &tree);
// A book of that shape: chapter k has the k-th name as title, id k and the text "Текст <name>".
BookData bookOfShape(const QString &shape);
// The node with the given title, or an invalid index.
QModelIndex nodeNamed(const ChapterTree &tree, const QString &name);

} // namespace qv::test
