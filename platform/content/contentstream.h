#pragma once
// The chapter content stream: one chapter's rich text as bytes, stored in a chapter slot and in
// the book file. Both programs write and read it with these functions only.
// The record layout is documented at the top of contentreader.h. Besides the text with its
// formats, lists, tables and frames, a stream carries the document's properties
// (documentproperties.h), its background colour (documentbackground.h) and its pictures with
// their stored bytes, item names and hot flags (picture.h).

#include <QByteArray>
#include <QString>

class QTextDocument;
class QTextBlockFormat;
class QTextCursor;

namespace qv {

// The type a selection's content stream travels under on the clipboard, so a copy from either
// program pastes into the studio with its pictures and formats whole.
inline const QString kContentMimeType = QStringLiteral("application/x-quirevane-content");

// The whole document as a content stream.
QByteArray SaveRVFToStream(const QTextDocument &doc);

// The selected fragment of the cursor's document as a content stream, with the document's
// properties; an empty selection gives an empty chapter.
QByteArray SaveRVFSelectionToStream(const QTextCursor &selection);

// Replaces the document's content with the stream's. An empty stream gives an empty document.
// Damaged input loads what could be read and returns false; it never crashes, hangs, reads
// outside the input or allocates without bound. A stream with records this version does not
// know loads the rest and returns false too. Loading clears the undo history and the modified
// flag; pictures are decoded when first shown.
bool LoadRVFFromStream(QTextDocument &doc, const QByteArray &stream);

// Replaces `to`'s content with a copy of `from`'s, as saving it to a stream and loading that
// would, but keeping every table whatever its layout costs: a whole book copied for its pages
// may hold more tables than one chapter's stream is allowed.
void copyDocumentContent(const QTextDocument &from, QTextDocument &to);

// Inserts the stream's content at the cursor (as pasting would, one undo step), renaming its
// pictures where their names are taken by other pictures. The document's own properties stay.
// Same guarantees as loading. `firstParagraph`, when given, gets the format of the stream's first
// paragraph, which the cursor's paragraph keeps when the stream goes into the middle of a document.
bool InsertRVFFromStream(QTextCursor &cursor, const QByteArray &stream, QTextBlockFormat *firstParagraph = nullptr);

} // namespace qv
