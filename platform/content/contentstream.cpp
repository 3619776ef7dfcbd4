/*
 * Entry points that turn a document or a selection into a content stream and back, on top of
 * ContentWriter and ContentReader. Loading clears the target, starts its picture table and resets
 * its properties before reading. Inserting reads into a scratch document and pastes that as one
 * fragment.
 */
#include "platform/content/contentstream.h"

#include "platform/content/contentreader.h"
#include "platform/content/contentwriter.h"
#include "platform/content/documentproperties.h"
#include "platform/content/picturestore.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <limits>

namespace qv {

using namespace content;

QByteArray SaveRVFToStream(const QTextDocument &doc)
{
    return ContentWriter(doc, doc).write();
}

QByteArray SaveRVFSelectionToStream(const QTextCursor &selection)
{
    QTextDocument part;
    const QTextDocument *source = selection.document();
    // Without a source document the result is the stream of an empty document.
    if (!source)
        return SaveRVFToStream(part);
    copyDocumentProperties(*source, part);
    if (selection.hasSelection())
        QTextCursor(&part).insertFragment(selection.selection());
    // Picture bodies are taken from the source document, not from the scratch copy of the
    // selection.
    return ContentWriter(part, *source).write();
}

namespace {
bool loadStream(QTextDocument &doc, const QByteArray &stream, qint64 cellWork)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    startPictureTable(doc);
    // Resets meta information, dynamic properties and root frame format to those of an empty
    // document, so none of the old content's properties outlive a stream that lacks them.
    copyDocumentProperties(QTextDocument(), doc);
    const bool complete = ContentReader(doc, doc, true, cellWork).read(stream);
    // Undo is turned back on only after reading, so the load leaves no undo steps.
    doc.setUndoRedoEnabled(undo);
    doc.setModified(false);
    return complete;
}
} // namespace

bool LoadRVFFromStream(QTextDocument &doc, const QByteArray &stream)
{
    return loadStream(doc, stream, kMaxCellWork);
}

void copyDocumentContent(const QTextDocument &from, QTextDocument &to)
{
    // Every table of `from` is laid out already or will be wherever it is shown, so the copy
    // keeps them all: the layout allowance guards against bytes from outside, not this.
    loadStream(to, SaveRVFToStream(from), std::numeric_limits<qint64>::max());
}

bool InsertRVFFromStream(QTextCursor &cursor, const QByteArray &stream, QTextBlockFormat *firstParagraph)
{
    QTextDocument *target = cursor.document();
    if (!target)
        return false;
    QTextDocument part;
    // Reading into a scratch document means the target changes only through the single fragment
    // insertion below.
    const bool complete = ContentReader(part, *target, false).read(stream);
    if (firstParagraph)
        *firstParagraph = part.begin().blockFormat();
    if (!part.isEmpty())
        cursor.insertFragment(QTextDocumentFragment(&part));
    return complete;
}

} // namespace qv
