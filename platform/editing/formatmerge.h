#pragma once
// The one way the editing commands change formats. A character change works on every run of
// text in the selection (each cell of a selection of table cells), or on the word the caret
// stands inside when nothing is selected, and on the format the caret types with; a paragraph change
// works on every paragraph the selection touches. Each call is one undo step.

#include <QList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <functional>
#include <utility>

class QTextEdit;

namespace qv::editing {

// The change for one run, worked out from the run's own format (so "grow" grows each size).
using CharChange = std::function<QTextCharFormat(const QTextCharFormat &current)>;
using BlockChange = std::function<QTextBlockFormat(const QTextBlockFormat &current)>;

enum class FormatMode {
    Merge,   // the change's properties are set, the others kept
    Replace, // the change is the run's whole new format; pictures are left alone
};

// A stretch of one character format inside a range: text, or pictures.
struct Run {
    int from;
    int to;
    QTextCharFormat format;
};

// [first, last) document positions the selection covers: one range, or one per selected cell.
QList<std::pair<int, int>> selectedRanges(const QTextCursor &cursor);
// The paragraphs the ranges touch, in document order; a range ending at the very start of a
// paragraph does not touch it.
QList<QTextBlock> blocksIn(const QTextDocument *document, const QList<std::pair<int, int>> &ranges);
QList<QTextBlock> selectedBlocks(const QTextCursor &cursor);
// The runs inside the ranges, in document order.
QList<Run> runsIn(const QTextDocument *document, const QList<std::pair<int, int>> &ranges);

// Changes the character format of the runs inside `selection`; no caret format.
void changeCharFormat(const QTextCursor &selection, const CharChange &change,
                      FormatMode mode = FormatMode::Merge);

// The editor's selection, or the word under its caret, and the caret's typing format.
void changeCharFormat(QTextEdit *editor, const CharChange &change, FormatMode mode = FormatMode::Merge);

// Every paragraph the editor's selection touches.
void changeBlockFormat(QTextEdit *editor, const BlockChange &change);

} // namespace qv::editing
