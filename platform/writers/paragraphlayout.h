#pragma once
// A paragraph's alignment and spacing as DOCX and RTF give them: indents and spacing in twips,
// a list paragraph hanging its marker into the indent of its list level.

#include <Qt>

class QTextBlock;

namespace qv::writers {

enum class Alignment { Left, Centre, Right, Justify };

struct ParagraphLayout {
    Alignment alignment = Alignment::Left;
    int left = 0;       // indent from the left margin
    int firstLine = 0;  // of the first line against the others; negative hangs
    int before = 0;     // space above
    int after = 0;      // space below
};

Alignment alignmentOf(Qt::Alignment alignment);
ParagraphLayout paragraphLayout(const QTextBlock &block);

// The index of the first entry equal to `value`, appended when there is none: how the writers
// number the fonts, colours and lists they refer to.
template <class List, class T>
int indexOrAppend(List &list, const T &value)
{
    qsizetype index = list.indexOf(value);
    if (index < 0) {
        index = list.size();
        list.append(value);
    }
    return int(index);
}

} // namespace qv::writers
