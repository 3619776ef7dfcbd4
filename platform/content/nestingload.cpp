/*
 * Measures how deeply tables and frames nest in a document, and the layout work they cost, against
 * the stream's caps. It recurses through child frames. Each child is placed one level deeper,
 * which doubles its work, and a table then adds its own cells. Sibling frames combine by keeping
 * the deeper depth and adding their work.
 */
#include "platform/content/nestingload.h"

#include "platform/content/contentreader.h"
#include "platform/content/contentrecords.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace qv::content {

NestingLoad NestingLoad::operator+(const NestingLoad &other) const
{
    // Example: {2, 30} + {3, 50} gives {3, 80}. Sums past the allowance stop at kMaxCellWork + 1.
    return {std::max(depth, other.depth), std::min(cellWork + other.cellWork, kMaxCellWork + 1)};
}

NestingLoad NestingLoad::placedAt(int frames) const
{
    if (depth == 0)
        return *this;  // nothing nested, so no work either
    // Work beyond the allowance stays just beyond it, so deep nesting cannot overflow the count.
    constexpr qint64 kBeyond = kMaxCellWork + 1;
    // From 32 frames up the shift alone would pass any allowance and could overflow. Below that,
    // work 100 placed 3 frames deep becomes 800.
    if (frames >= 32 || cellWork >= kBeyond)
        return {depth + frames, kBeyond};
    return {depth + frames, std::min(cellWork << frames, kBeyond)};
}

bool NestingLoad::fitsContentStream() const
{
    return depth <= kMaxDepth && cellWork <= kMaxCellWork;
}

NestingLoad nestingLoad(const QTextFrame &frame)
{
    NestingLoad load;
    for (const QTextFrame *child : frame.childFrames()) {
        NestingLoad inner = nestingLoad(*child).placedAt(1);
        // A frame with nothing nested inside it still counts as one level.
        inner.depth = std::max(inner.depth, 1);
        if (auto *table = qobject_cast<const QTextTable *>(child))
            inner.cellWork = std::min(inner.cellWork + qint64(table->rows()) * table->columns(),
                                      kMaxCellWork + 1);
        load = load + inner;
    }
    return load;
}

NestingLoad nestingLoad(const QTextDocument &doc)
{
    return nestingLoad(*doc.rootFrame());
}

NestingLoad streamNestingLoad(const QByteArray &stream)
{
    QTextDocument piece;
    ContentReader(piece, piece, false).read(stream);
    return nestingLoad(piece);
}

int framesAround(const QTextCursor &cursor)
{
    int frames = 0;
    for (const QTextFrame *frame = cursor.currentFrame(); frame && frame->parentFrame();
         frame = frame->parentFrame())
        ++frames;
    return frames;
}

} // namespace qv::content
