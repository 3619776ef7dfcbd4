#pragma once
// Chapter trees written as text: node names separated by blanks, each name preceded by one dot
// per level. "A .A1 ..A11 B" is A with subchapter A1 (which has A11), then B.

#include "book/chapternode.h"

#include <QList>

namespace qv::test {

// The tree of that shape in tree order; node k carries slot k and its name as title.
QList<ChapterNode> outlineOfShape(const QString &shape);
// The tree in the same notation.
QString shapeOfOutline(const QList<ChapterNode> &outline);

} // namespace qv::test
