#pragma once
// The pictures of the reader's ten commands, by their index in the window's two image lists
// (32 x 32 for large buttons, 16 x 16 for small ones); each icon serves both sizes.

#include <QIcon>

namespace qv {

enum class ReaderIcon {
    FullScreen = 0,
    CollapseAll = 1,
    ExpandAll = 2,
    Back = 3,
    First = 4,
    Next = 5,
    Last = 6,
    NextInHistory = 7,
    PreviousInHistory = 8,
    AboutBook = 9,
};

QIcon readerIcon(ReaderIcon icon);

} // namespace qv
