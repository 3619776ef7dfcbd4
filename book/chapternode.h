#pragma once
// One chapter of the chapter tree, as the tree lists them in tree order.

#include <QString>

namespace qv {

// Its depth (0 = top level), the slot holding its content, its title.
struct ChapterNode {
    qint32 level = 0;
    qint32 slot = 0;
    QString title;

    friend bool operator==(const ChapterNode &, const ChapterNode &) = default;
};

} // namespace qv
