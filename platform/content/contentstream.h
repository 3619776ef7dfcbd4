#pragma once
// The chapter content stream: one chapter's rich text as bytes, stored in a chapter slot and in
// the book file. Both programs write and read it with these functions only.
// The record layout is documented at the top of contentstream.cpp.

#include <QByteArray>

class QTextDocument;
class QTextCursor;

namespace qv {

// The whole document as a content stream.
QByteArray SaveRVFToStream(const QTextDocument &doc);

// The selected fragment of the cursor's document as a content stream.
QByteArray SaveRVFSelectionToStream(const QTextCursor &selection);

// Replaces the document's content with the stream's. An empty stream gives an empty document.
// Damaged input loads what could be read and returns false; it never crashes, hangs, reads
// outside the input or allocates without bound.
bool LoadRVFFromStream(QTextDocument &doc, const QByteArray &stream);

// Inserts the stream's content at the cursor (as pasting would). Same guarantees as loading.
bool InsertRVFFromStream(QTextCursor &cursor, const QByteArray &stream);

} // namespace qv
