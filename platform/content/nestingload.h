#pragma once
// How much of a content stream's allowance for nested tables and frames (kMaxDepth and
// kMaxCellWork in contentrecords.h) a document takes. The reader cuts whatever goes beyond the
// allowance, so a document that keeps within it is read back whole.

#include <QtGlobal>

class QByteArray;
class QTextCursor;
class QTextDocument;
class QTextFrame;

namespace qv::content {

struct NestingLoad {
    int depth = 0;        // levels of tables and frames inside each other
    qint64 cellWork = 0;  // every table's cells, times 2 to the power of the frames around it

    // Both loads in one document: the deeper nesting, the work of both.
    NestingLoad operator+(const NestingLoad &other) const;
    // This load `frames` levels deep inside other tables or frames.
    NestingLoad placedAt(int frames) const;
    bool fitsContentStream() const;
};

// Of everything inside the frame, counted as if the frame were a document's root.
NestingLoad nestingLoad(const QTextFrame &frame);
NestingLoad nestingLoad(const QTextDocument &doc);

// What the stream's content takes once read (damaged parts left out, as the reader does).
NestingLoad streamNestingLoad(const QByteArray &stream);

// The tables and frames around the cursor's position: what goes in there is nested this deep.
int framesAround(const QTextCursor &cursor);

} // namespace qv::content
